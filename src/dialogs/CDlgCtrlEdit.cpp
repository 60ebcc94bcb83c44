/*
 * Passes on each text change of a line edit as a signal without arguments and can limit typing to
 * the digits 0 to 9.
 */
#include "dialogs/CDlgCtrlEdit.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

CDlgCtrlEdit::CDlgCtrlEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &CDlgCtrlEdit::EditChanged);
}

void CDlgCtrlEdit::SetDigitsOnly(bool digitsOnly)
{
    if (digitsOnly)
        setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    else
        setValidator(nullptr);
}
