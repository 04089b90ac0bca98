// The five picture strips of the card table and the card pictures cut from
// them. startLoading() finds each strip in the folder (any case of its name)
// and reads its header only; missing() then names the strips that are
// missing or not pictures, so the program can say so, and those are drawn in
// memory instead. The first card asked for starts the decoding of every
// strip not yet cut, on worker threads, so none of it runs before the window
// shows. The first time a card of a strip is shown at a card size, the
// strip's thirteen cells are cut, scaled to the card size and kept as
// pixmaps, and the decoded strip is dropped; a size change drops the cells,
// and the strip is decoded again when next asked for. Painting a card
// is a copy of a kept pixmap. All calls come from the window's thread.
#pragma once

#include "games/patience/table/CardGeometry.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>
#include <future>
#include <vector>

namespace patience {

class CardStrips {
public:
    // Finds the strips in `folder` and reads their headers.
    void startLoading(const QString& folder);
    // The names of strip files that are missing or not pictures (theirs are
    // drawn).
    QStringList missing() const;
    // Both at once.
    QStringList load(const QString& folder)
    {
        startLoading(folder);
        return missing();
    }

    // The card size (factor x 13836 by factor x 1464 twips for a strip).
    void setSize(const CardSize& size);
    const CardSize& size() const { return size_; }
    // Card size in whole pixels.
    QSize cardPixels() const;
    // The size of cell 0..12 at the card size (the card size, but for a last
    // cell that the strip's rounding leaves narrower); nothing is decoded.
    QSize cellPixels(int cell) const;

    // Cell `cell` of strip `strip` (0..3 suits, 4 backs) at the card size.
    QPixmap cell(int strip, int cell) const;
    QPixmap face(int card) const { return cell(suitOf(card), rankOf(card) - 1); }
    QPixmap back(int design) const { return cell(4, design - 1); }
    // The picture a tag names (see readCardTag); a null pixmap when it names none.
    QPixmap fromTag(const std::string& tag) const;

    bool isLoaded() const { return loaded_; }
    // How many strips have their cells cut at the current card size (for tests).
    int stripsCut() const;

private:
    struct Strip {
        // The decoded file, null when it is missing or no picture; dropped
        // (invalid) once the cells are cut.
        mutable std::shared_future<QImage> decoding;
        mutable std::vector<QPixmap> cells;
        // Whether the file is there and reads as a picture: from its header,
        // then from its decoding.
        mutable bool readable = true;
    };
    void decodeAhead() const;
    void cut(std::size_t s) const;

    QString folder_;
    std::array<Strip, 5> strips_;
    CardSize size_ = cardSizeFor(kStartCardFactor);
    bool loaded_ = false;
};

} // namespace patience
