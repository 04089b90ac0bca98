/*
 * Keeps a help page current by calling navigate from two places, showEvent and focusMoved, so a
 * changed tag_ takes effect at the next of these and not when it is set. focusMoved hears the
 * focus changes of the whole application and keeps cameFromOther_, which decides whether regaining
 * focus shows the page from its start again. The buttons act on the browser alone, apart from
 * Cancel, which hides the window without passing through closeEvent.
 */
#include "controls/common/HelpForm.h"

#include "platform/dialogs.h"
#include "platform/units.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QWindow>

using platform::px;

HelpForm::HelpForm(const QString& caption, Variant variant, QWidget* parent)
    : QWidget(parent, Qt::Window), variant_(variant)
{
    setWindowTitle(caption);
    // The widget is still hidden, so Qt holds back the resize event until the first showing. By
    // then browser_ exists, which resizeEvent uses without a check.
    resize(px(7188), px(5616));

    QFont arial(QStringLiteral("Arial"));
    arial.setStyleHint(QFont::SansSerif);
    auto makeButton = [&](const char* name, const QString& text, int left) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(arial);
        b->setGeometry(px(left), px(30), px(1095), px(375));
        return b;
    };
    back_ = makeButton("Command1", QStringLiteral("Back"), 60);
    forward_ = makeButton("Command2", QStringLiteral("Forward"), 1155);
    cancel_ = makeButton("Command3", QStringLiteral("Cancel"), 2250);
    connect(back_, &QPushButton::clicked, this, &HelpForm::goBack);
    connect(forward_, &QPushButton::clicked, this, &HelpForm::goForward);
    connect(cancel_, &QPushButton::clicked, this, &QWidget::hide);
    if (variant_ == Variant::WithFind) {
        find_ = makeButton("Command4", QStringLiteral("Find"), 3345);
        connect(find_, &QPushButton::released, this, &HelpForm::find);
    }

    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    browser_->setGeometry(px(30), px(420), px(7110), px(5460));

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &HelpForm::focusMoved);
}

HelpForm::~HelpForm() = default;

void HelpForm::navigate()
{
    // The whole tag is taken as a path: a "#" in it belongs to the file name and starts no anchor.
    browser_->setSource(QUrl::fromLocalFile(tag_));
}

void HelpForm::focusMoved(QWindow* now)
{
    // No window: the user went to another program, which is no change of
    // window within this one.
    if (!now)
        return;
    // The handle is null until the native window is created; until then a focused window counts as
    // another one.
    QWindow* mine = windowHandle();
    if (now == mine) {
        if (cameFromOther_)
            navigate();
        cameFromOther_ = false;
    } else if (!mine || now->transientParent() != mine) {
        // A window whose transient parent is this one, such as the find box, leaves the flag
        // alone, so the reader's place survives the question.
        cameFromOther_ = true;
    }
}

void HelpForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown and then activated, the page is asked for twice; the browser
    // keeps one history entry for it.
    navigate();
    // Centred at the first showing only, so a place the user moves the window to is kept later.
    if (!placed_) {
        placed_ = true;
        if (const QScreen* screen = this->screen()) {
            QRect r = frameGeometry();
            r.moveCenter(screen->availableGeometry().center());
            move(r.topLeft());
        }
    }
}

void HelpForm::goBack()
{
    if (browser_->source().toString().contains(QLatin1Char('#')))
        browser_->backward();
}

void HelpForm::goForward()
{
    if (browser_->source().toString().contains(QLatin1Char('#')))
        browser_->forward();
}

void HelpForm::find()
{
    browser_->setFocus();
    const QString text = platform::inputBox(QStringLiteral("Find what:"), QStringLiteral("Find"), {}, this);
    if (text.isEmpty())
        return;
    if (!browser_->find(text)) {
        // Go round once from the top of the page.
        QTextCursor start = browser_->textCursor();
        // Moving the cursor drops the old selection, so when the second search fails too, nothing
        // is selected and the cursor stays at the top.
        start.movePosition(QTextCursor::Start);
        browser_->setTextCursor(start);
        browser_->find(text);
    }
}

void HelpForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize outer = frameGeometry().size();
    const int heightMargin = variant_ == Variant::WithFind ? 425 : 480;
    const int w = outer.width() - px(120);
    // An outer height of 5616 twips leaves about 5616 - 480 - 420 = 4716 for the browser, or 4771
    // with Find.
    const int h = outer.height() - px(heightMargin) - browser_->y();
    // A window too small for the browser leaves it at its last size.
    if (w >= 0)
        browser_->resize(w, browser_->height());
    if (h >= 0)
        browser_->resize(browser_->width(), h);
}

void HelpForm::closeEvent(QCloseEvent* event)
{
    hide();
    // Closing ends this showing: the next one starts without history.
    browser_->clear();
    browser_->clearHistory();
    event->accept();
}
