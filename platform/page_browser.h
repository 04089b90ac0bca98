// A browser for web pages on this machine, whatever their size. A page is
// read only as far as its bound (the rest of the file is never read) with a
// note under it saying so; a page too long to lay out in well under a
// quarter second is laid out off the window thread, so the window keeps
// drawing, and put in place when it is ready (pageShown). It shows nothing
// from off this machine and runs no scripts; its pictures come through the
// picture readers (platform/picture_file.h: an SVG without its references)
// and its style sheets are read as far as the bound.
#pragma once

#include <QTextBrowser>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class PageBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // The note under a page cut at its bound, from the bytes shown and the
    // file's size.
    using CutNote = std::function<std::string(std::uint64_t shown, std::uint64_t fileBytes)>;

    explicit PageBrowser(QWidget* parent = nullptr);

    // The bound and its note; `brokenNote` is put under a page whose over-long
    // paragraphs were broken (after the cut note, as the text views say it).
    void setBound(std::size_t bytes, CutNote note, std::string brokenNote);
    std::size_t bound() const { return bound_; }

    // Shows a page already in memory (not a file's: links and pictures are
    // taken from the last page's folder), with `note` under it when not empty.
    void showHtml(const QString& html, const QString& note = {});
    // True while a page is being laid out off the window thread.
    bool loading() const { return loading_ != 0; }
    // What the last page read of its file: bytes read and the file's size.
    std::uint64_t bytesRead() const { return bytesRead_; }
    std::uint64_t fileBytes() const { return fileBytes_; }

    // Pages and pictures on this machine only (a picture held in the page
    // itself too); nothing from elsewhere.
    QVariant loadResource(int type, const QUrl& name) override;

    // Pages this long or shorter are laid out at once.
    static constexpr qsizetype kLaidOutAtOnce = 256 * 1024;
    // A paragraph longer than this many characters is shown broken.
    static constexpr int kLongBlock = 2000;

signals:
    // A page has been put in place (at once or when laid out).
    void pageShown();

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    void lay(const QString& html, const QUrl& page, const QString& note);
    void install(int generation, QTextDocument* page);

    std::size_t bound_ = std::size_t(4) << 20;
    CutNote note_;
    std::string brokenNote_;
    int generation_ = 0;
    int loading_ = 0; // the generation being laid out, 0 for none
    std::uint64_t bytesRead_ = 0, fileBytes_ = 0;
};

} // namespace platform
