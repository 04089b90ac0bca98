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
    command1_ = makeButton("Command1", QStringLiteral("Back"), 60);
    command2_ = makeButton("Command2", QStringLiteral("Forward"), 1155);
    command3_ = makeButton("Command3", QStringLiteral("Cancel"), 2250);
    connect(command1_, &QPushButton::clicked, this, &HelpForm::goBack);
    connect(command2_, &QPushButton::clicked, this, &HelpForm::goForward);
    connect(command3_, &QPushButton::clicked, this, &QWidget::hide);
    if (variant_ == Variant::WithFind) {
        command4_ = makeButton("Command4", QStringLiteral("Find"), 3345);
        connect(command4_, &QPushButton::released, this, &HelpForm::find);
    }

    webBrowser1_ = new QTextBrowser(this);
    webBrowser1_->setObjectName(QStringLiteral("WebBrowser1"));
    webBrowser1_->setGeometry(px(30), px(420), px(7110), px(5460));

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &HelpForm::focusMoved);
}

HelpForm::~HelpForm() = default;

void HelpForm::navigate()
{
    webBrowser1_->setSource(QUrl::fromLocalFile(tag_));
}

void HelpForm::focusMoved(QWindow* now)
{
    // No window: the user went to another program, which is no change of
    // window within this one.
    if (!now)
        return;
    QWindow* mine = windowHandle();
    if (now == mine) {
        if (cameFromOther_)
            navigate();
        cameFromOther_ = false;
    } else if (!mine || now->transientParent() != mine) {
        cameFromOther_ = true;
    }
}

void HelpForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Shown and then activated, the page is asked for twice; the browser
    // keeps one history entry for it.
    navigate();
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
    if (webBrowser1_->source().toString().contains(QLatin1Char('#')))
        webBrowser1_->backward();
}

void HelpForm::goForward()
{
    if (webBrowser1_->source().toString().contains(QLatin1Char('#')))
        webBrowser1_->forward();
}

void HelpForm::find()
{
    webBrowser1_->setFocus();
    const QString text = platform::inputBox(QStringLiteral("Find what:"), QStringLiteral("Find"), {}, this);
    if (text.isEmpty())
        return;
    if (!webBrowser1_->find(text)) {
        // Go round once from the top of the page.
        QTextCursor start = webBrowser1_->textCursor();
        start.movePosition(QTextCursor::Start);
        webBrowser1_->setTextCursor(start);
        webBrowser1_->find(text);
    }
}

void HelpForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize outer = frameGeometry().size();
    const int heightMargin = variant_ == Variant::WithFind ? 425 : 480;
    const int w = outer.width() - px(120);
    const int h = outer.height() - px(heightMargin) - webBrowser1_->y();
    // A window too small for the browser leaves it at its last size.
    if (w >= 0)
        webBrowser1_->resize(w, webBrowser1_->height());
    if (h >= 0)
        webBrowser1_->resize(webBrowser1_->width(), h);
}

void HelpForm::closeEvent(QCloseEvent* event)
{
    hide();
    // Closing ends this showing: the next one starts without history.
    webBrowser1_->clear();
    webBrowser1_->clearHistory();
    event->accept();
}
