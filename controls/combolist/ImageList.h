// The pictures a picture list draws beside its items, numbered from 1 as the
// host's image list numbers them. The host owns it and assigns it to
// ComboList::PictureList.
#pragma once

#include <QPixmap>
#include <vector>

namespace controls {

class ImageList {
public:
    void add(const QPixmap& picture) { pictures_.push_back(picture); }
    void clear() { pictures_.clear(); }
    int count() const { return static_cast<int>(pictures_.size()); }
    // Picture `index` (1..count); anything else throws ComboListError 35600.
    QPixmap picture(int index) const;

private:
    std::vector<QPixmap> pictures_;
};

} // namespace controls
