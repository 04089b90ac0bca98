// The host window's store of a control's saved settings: one named value per
// key. Keys match without regard to case; a value equal to its default is not
// stored; a missing key reads as its default. Controls load from it by
// assigning the stored values straight to their state (no setter actions).
#pragma once

#include "platform/colour.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>

namespace platform {

class PropertyBag {
public:
    // ReadProperty: the stored value, or `defaultValue` when the key is absent.
    QVariant read(const QString& key, const QVariant& defaultValue = {}) const;
    // A colour: stored as a Long (its default written as one too), read back
    // from any number.
    Colour readColour(const QString& key, Colour defaultValue) const;
    // WriteProperty: stores `value`, or removes the key when it equals the default.
    void write(const QString& key, const QVariant& value, const QVariant& defaultValue = {});
    // Stores whatever the value (for keys saved "whatever their value").
    void writeAlways(const QString& key, const QVariant& value);

    bool contains(const QString& key) const;
    void remove(const QString& key);
    void clear() { values_.clear(); }
    bool isEmpty() const { return values_.empty(); }
    QStringList keys() const; // as first written, in key order

    // A line-per-key text form ("Key=type:value") for saving a window's
    // controls to a file and for tests; fromText ignores lines it cannot read.
    // Texts escape "\", "=", CR and LF with "\"; fonts are QFont::toString,
    // pictures PNG in base64, types without a spelling of their own Qt's
    // QDataStream form in base64. Read back, each value has its written type.
    QString toText() const;
    static PropertyBag fromText(const QString& text);

private:
    struct Entry {
        QString key; // spelling as first written
        QVariant value;
    };
    std::map<QString, Entry> values_; // keyed by the lower-cased key
};

} // namespace platform
