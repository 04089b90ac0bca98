#include "files/qt/copy_overwrite.h"

#include "files/basket/copy.h"
#include "platform/grid.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace files {

namespace {

const char* copyCaption(bool nextVersion)
{
    return nextVersion ? "Copy Files marked Yes" : "OverWrite Files marked Yes";
}

} // namespace

CopyOverwrite::CopyOverwrite(OverwriteList& list, QWidget* parent, std::function<void()> showOptions)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      list_(list),
      showOptions_(std::move(showOptions))
{
    setWindowTitle("OverWrite Existing Files");
    setModal(true);
    list_.useNextVersion = false; // cleared whenever the window is loaded

    grid_ = new platform::Grid(this);
    frame_ = new QFrame(this);
    frame_->setObjectName("CMDFrame");
    flip_ = new QPushButton("Flip all YES/NO", frame_);
    copy_ = new QPushButton(copyCaption(false), frame_);
    check_ = new QCheckBox("Use next version of a file", frame_);
    cancel_ = new QPushButton("Cancel", frame_);
    options_ = new QPushButton("Options", frame_);
    for (QPushButton* b : {flip_, copy_, cancel_, options_})
        b->setAutoDefault(false);

    auto* row = new QHBoxLayout(frame_);
    row->addWidget(flip_);
    row->addWidget(copy_);
    row->addWidget(check_);
    row->addStretch(1);
    row->addWidget(options_);
    row->addWidget(cancel_);
    auto* column = new QVBoxLayout(this);
    column->addWidget(grid_, 1);
    column->addWidget(frame_);
    resize(760, 360);

    connect(grid_, &platform::Grid::mouseReleased, this,
            [this](Qt::MouseButton b, int, int) { gridReleased(b); });
    connect(flip_, &QPushButton::clicked, this, [this] {
        FlipAllOverwriteFlags(list_);
        refresh();
    });
    connect(check_, &QCheckBox::toggled, this, [this](bool on) {
        list_.useNextVersion = on;
        copy_->setText(copyCaption(on));
    });
    connect(copy_, &QPushButton::clicked, this, [this] { copyMarked(); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(options_, &QPushButton::clicked, this, [this] {
        if (showOptions_)
            showOptions_();
    });
    refresh();
}

void CopyOverwrite::refresh()
{
    grid_->model() = list_.grid;
    grid_->sync();
    check_->setChecked(list_.useNextVersion);
}

void CopyOverwrite::gridReleased(Qt::MouseButton button)
{
    if (button != Qt::LeftButton)
        return;
    const int row = grid_->model().row();
    const int col = grid_->model().col();
    ClickOverwriteCell(list_, row, col);
    refresh();
    grid_->model().setCurrent(row, col);
}

void CopyOverwrite::copyMarked()
{
    if (CopyMarkedPairs(list_))
        accept(); // hidden, kept with its list
    else
        refresh();
}

void installOverwriteWindow(OverwriteList& list, QWidget* parent, std::function<void()> showOptions)
{
    auto window = std::make_shared<QPointer<CopyOverwrite>>();
    list.openWindow = [&list, parent = QPointer<QWidget>(parent), showOptions, window] {
        if (!*window)
            *window = new CopyOverwrite(list, parent, showOptions);
        (*window)->refresh();
        if ((*window)->exec() != QDialog::Accepted)
            delete window->data(); // Cancel and the close box unload it
    };
}

} // namespace files
