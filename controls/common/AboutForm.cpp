/*
 * Builds the about window in code, places its parts by twip coordinates and decides which mouse
 * and key events close it. The constructor creates the text box, picture, OK button and version
 * label and puts an event filter on the text. OK and the accepted clicks go through unload(),
 * which sets unloaded_ and ends the dialog; closeEvent() sets the same flag. showEvent() clears
 * it, so the flag describes the latest showing.
 */
#include "controls/common/AboutForm.h"

#include "platform/colour.h"
#include "platform/units.h"
#include "platform/geometry.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

namespace {

using platform::px;
using platform::twipsRect;

} // namespace

AboutForm::AboutForm(const QString& programName, const QString& aboutText, const QImage& icon,
                     Closing closing, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      closing_(closing)
{
    setWindowTitle(QStringLiteral("About ") + programName);
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setStyleHint(QFont::SansSerif);
    formFont.setBold(true);
    setFont(formFont);

    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    arial.setBold(true);

    aboutText_ = new QTextEdit(this);
    aboutText_->setObjectName(QStringLiteral("AboutText"));
    aboutText_->setGeometry(twipsRect(30, 30, 5505, 3915));
    aboutText_->setFrameStyle(QFrame::NoFrame);
    aboutText_->setReadOnly(true);
    aboutText_->setFont(arial);
    aboutText_->setPlainText(aboutText);
    // Alignment belongs to each paragraph, so the text is set first and then the whole document is
    // selected. Merging leaves the other block settings as they are.
    QTextCursor all(aboutText_->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);
    QPalette textPal = aboutText_->palette();
    textPal.setColor(QPalette::Base, platform::toQColor(platform::sys::ButtonFace));
    aboutText_->setPalette(textPal);
    // A QTextEdit gets its mouse events on the viewport, so a filter on aboutText_ itself would
    // miss the clicks.
    aboutText_->viewport()->installEventFilter(this);

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("Picture1"));
    picture_->setGeometry(twipsRect(5610, 30, 510, 480));
    picture_->setPixmap(QPixmap::fromImage(icon));

    aboutOk_ = new QPushButton(QStringLiteral("OK"), this);
    aboutOk_->setObjectName(QStringLiteral("AboutOk"));
    aboutOk_->setGeometry(twipsRect(5610, 600, 510, 315));
    // Enter on the focused OK clicks it, as on any focused push button.
    aboutOk_->setAutoDefault(true);
    connect(aboutOk_, &QPushButton::clicked, this, &AboutForm::unload);

    version_ = new QLabel(QStringLiteral("Version 1.0"), this);
    version_->setObjectName(QStringLiteral("Label1"));
    version_->setGeometry(twipsRect(30, 4020, 5535, 315));
    version_->setAlignment(Qt::AlignCenter);
    // Without this the QLabel would not paint its Window colour, and the white text would lose its
    // black ground.
    version_->setAutoFillBackground(true);
    QPalette labelPal = version_->palette();
    labelPal.setColor(QPalette::Window, Qt::black);
    labelPal.setColor(QPalette::WindowText, Qt::white);
    version_->setPalette(labelPal);

    // OK comes first in the tab order and takes the focus.
    setTabOrder(aboutOk_, aboutText_);
    aboutOk_->setFocus();
    setFixedSize(px(6200), px(4400));
}

AboutForm::~AboutForm() = default;

void AboutForm::setVersion(const QString& text)
{
    version_->setText(text);
}

void AboutForm::showEvent(QShowEvent* event)
{
    unloaded_ = false;
    QDialog::showEvent(event);
    if (const QScreen* screen = this->screen()) {
        // The frame's rectangle, title bar included, is centred in the part of the screen that
        // task bars leave free. move() also takes the frame's corner, so the two agree.
        QRect r = frameGeometry();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    aboutOk_->setFocus();
}

void AboutForm::closeEvent(QCloseEvent* event)
{
    // The close box unloads, as OK does.
    unloaded_ = true;
    QDialog::closeEvent(event);
}

void AboutForm::unload()
{
    unloaded_ = true;
    accept();
}

bool AboutForm::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == aboutText_->viewport()) {
        // Returning true keeps the event from the text edit. Which half of the click counts
        // depends on closing_; with OkOnly neither test holds and the text edit handles the mouse
        // as usual.
        if (event->type() == QEvent::MouseButtonPress
            && (closing_ == Closing::Standard || closing_ == Closing::OkOrText)) {
            unload();
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && closing_ == Closing::OkWindowOrText) {
            unload();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutForm::keyPressEvent(QKeyEvent* event)
{
    // This must return before QDialog::keyPressEvent(), which would reject the dialog on Escape
    // whatever closing_ says.
    if (event->key() == Qt::Key_Escape) {
        // Swallowed in every variant; only the standard one hides on it.
        event->accept();
        if (closing_ == Closing::Standard)
            hide();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutForm::mousePressEvent(QMouseEvent* event)
{
    if (closing_ == Closing::OkWindowOrText) {
        unload();
        return;
    }
    QDialog::mousePressEvent(event);
}
