#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTimer>

class CAdrData;
class CAbeListDrag;
class CAbeListView;
class QMenu;

// What the user does with the rows of the list besides selecting them: the context menus with
// the group-membership submenu, dragging (CAbeListDrag), type-ahead and the drag's Escape. It
// watches the list control through an event filter.
class CAbeListInteraction : public QObject
{
    Q_OBJECT

public:
    static constexpr int kMembershipCommand = 36001; // + place in the listed groups
    static constexpr int kTypeAheadResetMs = 2000;

    explicit CAbeListInteraction(CAbeListView& list);
    ~CAbeListInteraction() override;

    // The context menu for the current selection, as it would be shown; null when none is.
    QMenu* BuildContextMenu(QWidget* parent);
    // Where the menu goes when asked for from the keyboard, in global coordinates.
    QPoint KeyboardMenuPosition() const;
    // Membership submenu command 36001 + i; false when it is not one.
    bool OnMembershipCommand(int id);

    // One printable character of type-ahead; Backspace removes the last one.
    void TypeAhead(QChar c);
    void TypeAheadBackspace();
    QString TypeAheadBuffer() const { return m_typeAhead; }
    bool IsTypeAheadTimerActive() const { return m_typeAheadTimer.isActive(); }
    void ResetTypeAhead();

    CAbeListDrag& Drag() const { return *m_drag; }

    // The membership menu data of the last context menu.
    QList<quint16> MenuEntryIds() const { return m_menuIds; }
    QList<quint16> MenuGroupIds() const { return m_menuGroupIds; }
    quint16 MenuEntryKind() const { return m_menuKind; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowContextMenu(const QPoint& globalPos, bool fromKeyboard);
    bool AddMembershipMenu(QMenu* menu, const CAdrData& data, quint16 entryKind);

    CAbeListView& m_list;
    CAbeListDrag* m_drag = nullptr;
    QString m_typeAhead;
    QTimer m_typeAheadTimer;
    QList<quint16> m_menuIds;
    QStringList m_menuGroupNames;
    QList<quint16> m_menuGroupIds;
    quint16 m_menuKind = 0;
};
