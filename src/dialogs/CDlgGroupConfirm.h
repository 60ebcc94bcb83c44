#pragma once

#include "dialogs/EditMemberParam.h"

#include <QDialog>

class CDlgListCtrl;

// The last look at a group's members before a changed group is saved.
class CDlgGroupConfirm : public QDialog
{
    Q_OBJECT
public:
    CDlgGroupConfirm(const QString& groupName, const IdMemberList& members, bool idColumn, int iconId,
                     QWidget* parent = nullptr);

    CDlgListCtrl* List() const { return m_list; }

private:
    CDlgListCtrl* m_list = nullptr;
};
