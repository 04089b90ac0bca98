/*
 * A control that is one push button, which reports the button's input to the host and can ask for
 * a file name. A click only raises Click(); the dialog opens when GetFileName() is called. That
 * method builds the request from the stored properties and, when saving, lets saveName() complete
 * the name. Setters note their property in changed_, which takeChangedKeys() hands over, while
 * LoadProperties() and SaveProperties() move the same properties from and to a bag. build_ chooses
 * between one named filter and a list of filter pairs.
 */
#include "controls/common/FNDialog.h"

#include "platform/keys.h"
#include "platform/dialogs.h"
#include "platform/property_bag.h"
#include "platform/units.h"

#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Used by the constructor, the load and the save, so that all three agree on what an unset caption
// is.
const QString kDefaultCaption = QStringLiteral("...");

// The first concrete extension of a pattern list: "*.jpg;*.jpeg" gives
// ".jpg"; "*.*" or "*" give "".
QString firstExtension(const QString& patterns)
{
    const QString first = patterns.section(QLatin1Char(';'), 0, 0).trimmed();
    const int dot = first.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return {};
    const QString ext = first.mid(dot);
    // A wildcard after the dot, or a lone dot, gives nothing that could be appended to a name.
    if (ext.contains(QLatin1Char('*')) || ext.contains(QLatin1Char('?')) || ext.size() < 2)
        return {};
    return ext;
}

// True when the file name matches one of the patterns, case ignored.
bool acceptedBy(const QString& fileName, const QString& patterns)
{
    for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // The converted expression is anchored, so a pattern must match the whole file name:
        // "*.jpg" does not accept "a.jpg.txt".
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p.trimmed()),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch())
            return true;
    }
    return false;
}

} // namespace

FNDialog::FNDialog(QWidget* parent, Build build) : QWidget(parent), build_(build)
{
    button_ = new QPushButton(kDefaultCaption, this);
    button_->setObjectName(QStringLiteral("Command1"));
    button_->setGeometry(rect());
    // The button covers the whole control and takes its keys and mouse events, so they have to be
    // picked up there.
    button_->installEventFilter(this);
    connect(button_, &QPushButton::clicked, this, [this] { emit Click(); });
}

FNDialog::~FNDialog() = default;

void FNDialog::markChanged(const QString& key)
{
    // A key is listed once, at the place of its first change, however often the property is set.
    if (!changed_.contains(key))
        changed_ << key;
}

QStringList FNDialog::takeChangedKeys()
{
    QStringList keys;
    keys.swap(changed_);
    return keys;
}

void FNDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    button_->setGeometry(rect());
}

void FNDialog::SetBackColor(platform::Colour colour)
{
    backColor_ = colour;
    QPalette pal = button_->palette();
    pal.setColor(QPalette::Button, platform::toQColor(colour));
    button_->setPalette(pal);
    markChanged(QStringLiteral("BackColor"));
}

void FNDialog::SetForeColor(platform::Colour colour)
{
    foreColor_ = colour;
    markChanged(QStringLiteral("ForeColor"));
}

void FNDialog::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    switch (event->type()) {
    case QEvent::EnabledChange: {
        // Qt sets WA_ForceDisabled only when the widget itself was disabled. A parent that is
        // disabled also sends EnabledChange here, but own then stays as it was and no change is
        // noted.
        const bool own = !testAttribute(Qt::WA_ForceDisabled);
        if (own != lastOwnEnabled_)
            markChanged(QStringLiteral("Enabled"));
        lastOwnEnabled_ = own;
        break;
    }
    case QEvent::FontChange:
        if (testAttribute(Qt::WA_SetFont)) // set on the control, not come from the host window
            markChanged(QStringLiteral("Font"));
        break;
    default:
        break;
    }
}

bool FNDialog::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange) // not passed on to changeEvent
        markChanged(QStringLiteral("ToolTipText"));
    return QWidget::event(event);
}

void FNDialog::SetFileTypes(const QString& types)
{
    fileTypes_ = types;
    markChanged(QStringLiteral("FileTypes"));
}

void FNDialog::SetTitle(const QVariant& title)
{
    title_ = title;
    markChanged(QStringLiteral("Title"));
}

void FNDialog::SetFileTypesName(const QString& name)
{
    fileTypesName_ = name;
    markChanged(QStringLiteral("FileTypesName"));
}

void FNDialog::SetDefaultDir(const QString& folder)
{
    defaultDir_ = folder;
    markChanged(QStringLiteral("DefaultDir"));
}

QString FNDialog::Caption() const
{
    return button_->text();
}

void FNDialog::SetCaption(const QString& caption)
{
    button_->setText(caption);
    markChanged(QStringLiteral("Caption"));
}

void FNDialog::SetPicture(const QImage& picture)
{
    picture_ = picture;
    button_->setIcon(picture.isNull() ? QIcon() : QIcon(QPixmap::fromImage(picture)));
    // The icon is shown at the picture's own size instead of the style's default icon size.
    button_->setIconSize(picture.size());
    markChanged(QStringLiteral("Picture"));
}


QString FNDialog::filterText() const
{
    // The name "Pictures" with the types "*.jpg" gives "Pictures (*.jpg)|*.jpg".
    if (build_ == Build::SingleFilter)
        return fileTypesName_ + QStringLiteral(" (") + fileTypes_ + QStringLiteral(")|") + fileTypes_;
    // Hosts end the list with "|"; the dialog wants whole pairs only.
    QStringList parts = fileTypes_.split(QLatin1Char('|'));
    // "A|*.a|" splits into three parts, the last one empty, and dropping it leaves one whole pair.
    // An empty list splits into one empty part and ends up as an empty filter.
    if (parts.size() % 2 == 1)
        parts.removeLast();
    return parts.join(QLatin1Char('|'));
}

QString FNDialog::selectedPatterns(int filterIndex) const
{
    if (build_ == Build::SingleFilter)
        return fileTypes_;
    const QStringList parts = fileTypes_.split(QLatin1Char('|'));
    // filterIndex counts pairs from 1, and the patterns are the second half of a pair: index 1
    // reads part 1, index 2 reads part 3. An index outside the list gives no patterns, and
    // saveName() then leaves the path alone.
    const int at = 2 * filterIndex - 1;
    return at >= 1 && at < parts.size() ? parts.at(at) : QString();
}

QString FNDialog::saveName(const QString& path, const QString& patterns, Build build)
{
    // With SingleFilter and "*.jpg;*.jpeg", "photo" and "photo." become "photo.jpg", "photo.JPG"
    // becomes "photo.jpg", "photo.jpeg" is kept because a pattern accepts it, and "photo.png"
    // becomes "photo.png.jpg". With MultiFilter only a name without a dot is extended.
    const QString ext = firstExtension(patterns);
    if (ext.isEmpty())
        return path;
    // lastIndexOf() gives -1 for a path without a folder, so the name then starts at 0. Looking
    // for the dot in the name alone keeps dots in folder names out of it.
    const int nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const QString fileName = path.mid(nameStart);
    const int dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return path + ext;
    // A name ending in a lone dot has no extension to keep.
    if (build == Build::SingleFilter && dot == fileName.size() - 1)
        return path.left(nameStart + dot) + ext;
    if (build == Build::MultiFilter)
        return path;
    if (fileName.mid(dot).compare(ext, Qt::CaseInsensitive) == 0)
        return path.left(nameStart + dot) + ext;
    if (acceptedBy(fileName, patterns))
        return path;
    return path + ext;
}

QString FNDialog::GetFileName(const QString& mode)
{
    // A file dialog may change the working directory of the whole process, so it is put back
    // afterwards, on cancel too.
    const QString before = QDir::currentPath();
    const bool save = mode.toUpper() == QLatin1String("SAVE");

    platform::FileRequest request;
    request.title = title_.toString();
    request.filter = filterText();
    request.filterIndex = 1;
    QString folder = defaultDir_;
    folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    request.initialFolder = folder;
    request.fileMustExist = !save;
    request.overwritePrompt = false; // hosts ask before they replace a file

    auto& dialogs = platform::dialogs();
    const platform::FileAnswer answer =
        save ? dialogs.saveFile(request, window()) : dialogs.openFile(request, window());
    QDir::setCurrent(before);
    if (answer.cancelled())
        return {};
    QString name = answer.path;
    // Cutting at the NUL comes before trimming, so that blanks in front of the NUL are removed as
    // well.
    const int nul = name.indexOf(QChar(0));
    if (nul >= 0)
        name.truncate(nul);
    name = name.trimmed();
    if (!save)
        return name;
    return saveName(name, selectedPatterns(answer.filterIndex), build_);
}

bool FNDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != button_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        emit KeyDown(controls::KeyEvent{platform::virtualKeyCode(e->key(), e->modifiers()),
                                        platform::shiftMask(e->modifiers())});
        // Keys without text, such as Shift or the arrows, raise KeyDown only. The same holds for
        // characters above 255.
        if (!e->text().isEmpty() && e->text().at(0).unicode() < 256)
            emit KeyPress(controls::KeyPressEvent{e->text().at(0).unicode()});
        break;
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        emit KeyUp(controls::KeyEvent{platform::virtualKeyCode(e->key(), e->modifiers()),
                                      platform::shiftMask(e->modifiers())});
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove: {
        auto* e = static_cast<QMouseEvent*>(event);
        controls::MouseEvent m{0, platform::shiftMask(e->modifiers()),
                               static_cast<float>(platform::pixelsToTwips(e->position().x())),
                               static_cast<float>(platform::pixelsToTwips(e->position().y()))};
        // A move reports all buttons held down as a mask, while a press or release reports the one
        // button that changed.
        if (event->type() == QEvent::MouseMove) {
            m.button = platform::buttonMask(e->buttons());
            emit MouseMove(m);
        } else {
            m.button = platform::buttonCode(e->button());
            if (event->type() == QEvent::MouseButtonPress)
                emit MouseDown(m);
            else
                emit MouseUp(m);
        }
        break;
    }
    default:
        break;
    }
    // The signals go out first, and the event then carries on to the button, which still has to
    // see it to be pressed and clicked.
    return QWidget::eventFilter(watched, event);
}

void FNDialog::LoadProperties(const platform::PropertyBag& bag)
{
    // The parent's font is the default, so a bag without a Font key gives the control the look of
    // its host.
    const QFont ambient = parentWidget() ? parentWidget()->font() : QWidget::font();
    SetBackColor(bag.read(QStringLiteral("BackColor"), platform::sys::ButtonFace).toUInt());
    foreColor_ = bag.read(QStringLiteral("ForeColor"), 0u).toUInt();
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    setFont(bag.read(QStringLiteral("Font"), ambient).value<QFont>());
    fileTypes_ = bag.read(QStringLiteral("FileTypes"), QString()).toString();
    title_ = bag.read(QStringLiteral("Title"), 0);
    fileTypesName_ = bag.read(QStringLiteral("FileTypesName"), QString()).toString();
    defaultDir_ = bag.read(QStringLiteral("DefaultDir"), QString()).toString();
    button_->setText(bag.read(QStringLiteral("Caption"), kDefaultCaption).toString());
    SetPicture(bag.read(QStringLiteral("Picture"), QImage()).value<QImage>());
    setToolTip(bag.read(QStringLiteral("ToolTipText"), QString()).toString());
    // This has to stay last: several of the setters used above mark their property as changed.
    changed_.clear(); // a load changes nothing for the designer
}

void FNDialog::SaveProperties(platform::PropertyBag& bag) const
{
    const QFont ambient = parentWidget() ? parentWidget()->font() : QWidget::font();
    bag.write(QStringLiteral("BackColor"), backColor_, platform::sys::ButtonFace);
    bag.write(QStringLiteral("ForeColor"), foreColor_, 0u);
    // Reads the control's own state. isEnabled() would also be false under a disabled parent and
    // would save that as the control's setting.
    bag.write(QStringLiteral("Enabled"), !testAttribute(Qt::WA_ForceDisabled), true);
    bag.write(QStringLiteral("Font"), font(), ambient);
    bag.write(QStringLiteral("FileTypes"), fileTypes_, QString());
    bag.write(QStringLiteral("Title"), title_, 0);
    bag.write(QStringLiteral("FileTypesName"), fileTypesName_, QString());
    bag.write(QStringLiteral("DefaultDir"), defaultDir_, QString());
    bag.write(QStringLiteral("Caption"), button_->text(), kDefaultCaption);
    bag.write(QStringLiteral("Picture"), picture_, QImage());
    bag.write(QStringLiteral("ToolTipText"), toolTip(), QString());
}
