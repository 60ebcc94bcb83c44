/*
 * Makes F1 click the Help button of the dialog that has the key press. A single event filter on
 * the application sees the key before the widget does, goes from the widget to its window and asks
 * DialogHelpButton() for the button. Where there is no dialog or no usable button, the key
 * continues as usual.
 */
#include "dialogs/DialogHelpKey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPointer>
#include <QWizard>

namespace abe {
namespace {

class CDialogHelpKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // An application filter also sees events of objects that are not widgets; this test makes
        // the cast to QWidget below valid.
        if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // F1 with Shift, Ctrl or another modifier is left alone.
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        QWidget* window = static_cast<QWidget*>(watched)->window();
        if (!qobject_cast<QDialog*>(window))
            return false;
        QAbstractButton* help = DialogHelpButton(window);
        if (!help)
            return false;
        help->click();
        return true;
    }
};

// Inside a button box the role decides, whatever the button is called. Elsewhere only the two
// object names count.
bool IsHelpButton(QAbstractButton* button)
{
    if (auto* box = qobject_cast<QDialogButtonBox*>(button->parentWidget());
        box && box->buttonRole(button) == QDialogButtonBox::HelpRole)
        return true;
    const QString name = button->objectName();
    return name == QLatin1String("helpButton") || name == QLatin1String("btnHelp");
}

} // namespace

QAbstractButton* DialogHelpButton(QWidget* dialog)
{
    if (!dialog)
        return nullptr;
    // If the wizard's own button is absent, hidden or disabled, the general search below still
    // runs.
    if (auto* wizard = qobject_cast<QWizard*>(dialog)) {
        QAbstractButton* help = wizard->button(QWizard::HelpButton);
        if (help && help->isVisible() && help->isEnabled())
            return help;
    }
    for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        // A nested dialog's buttons belong to that dialog.
        if (button->window() == dialog && button->isVisible() && button->isEnabled() && IsHelpButton(button))
            return button;
    }
    return nullptr;
}

void InstallDialogHelpKey()
{
    // The filter belongs to the application. When that is destroyed the pointer becomes null, so a
    // later application object can get a new filter.
    static QPointer<CDialogHelpKey> filter;
    if (filter || !qApp)
        return;
    filter = new CDialogHelpKey(qApp);
    qApp->installEventFilter(filter);
}

} // namespace abe
