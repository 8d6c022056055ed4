// Message boxes shown with QMessageBox, over their owner.
#include "platform/qtprompter.h"

#include <QApplication>
#include <QMessageBox>

namespace {
// Icons map to QMessageBox's own; None, or any value the switch does not name, falls through to
// NoIcon.
QMessageBox::Icon toQt(BoxIcon icon)
{
    switch (icon) {
    case BoxIcon::Information: return QMessageBox::Information;
    case BoxIcon::Exclamation: return QMessageBox::Warning;
    case BoxIcon::Error: return QMessageBox::Critical;
    case BoxIcon::None: break;
    }
    return QMessageBox::NoIcon;
}
}

BoxAnswer QtPrompter::ask(const QString& text, const QString& title, BoxIcon icon, BoxButtons buttons, QWidget* owner)
{
    // Texts carry CR LF line breaks; a plain-text box wants LF alone.
    QString shown = text;
    // CR LF pairs go first, so a CR left alone afterwards becomes one LF rather than "\r\n" giving
    // two breaks.
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(toQt(icon), title, shown, QMessageBox::NoButton,
                    owner ? owner : QApplication::activeWindow());
    // Plain text, so a message with tags in it shows them as written.
    box.setTextFormat(Qt::PlainText);
    if (buttons == BoxButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        // Any result other than Yes, such as a box closed without choosing, counts as No.
        return box.exec() == QMessageBox::Yes ? BoxAnswer::Yes : BoxAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return BoxAnswer::Ok;
}
