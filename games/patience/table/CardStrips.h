// The five picture strips of the card table and the card pictures cut from
// them. Each strip is read from the current folder (any case of its name);
// a strip that is missing or unreadable is drawn in memory instead, and its
// file name is reported so the program can say so. A size change scales the
// strips once; painting a card is then a plain copy of one cell.
#pragma once

#include "games/patience/table/CardGeometry.h"

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <array>

namespace patience {

class CardStrips {
public:
    // Loads the strips from `folder`; returns the names of files that could
    // not be read (their pictures are drawn instead).
    QStringList load(const QString& folder);

    // Scales the strips to the box size of `size` (factor x 13836 by
    // factor x 1464 twips).
    void setSize(const CardSize& size);
    const CardSize& size() const { return size_; }
    // Card size in whole pixels.
    QSize cardPixels() const;

    // Cell `cell` of strip `strip` (0..3 suits, 4 backs) at the card size.
    QPixmap cell(int strip, int cell) const;
    QPixmap face(int card) const { return cell(suitOf(card), rankOf(card) - 1); }
    QPixmap back(int design) const { return cell(4, design - 1); }
    // The picture a tag names (see readCardTag); a null pixmap when it names none.
    QPixmap fromTag(const std::string& tag) const;

    bool isLoaded() const { return !source_[0].isNull(); }

private:
    std::array<QImage, 5> source_;
    std::array<QImage, 5> scaled_;
    CardSize size_ = cardSizeFor(kStartCardFactor);
};

} // namespace patience
