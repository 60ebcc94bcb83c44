#pragma once

#include "contacts/CContactImport.h"
#include "contacts/ContactFile.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QRadioButton;
class QTableWidget;

namespace abe {
class IUserPrompt;
}

// "Import Contacts": the columns of a CSV file mapped to the contact fields (guessed from the
// header, changeable, remembered per header set), the book for fax numbers and for e-mail
// addresses, what happens to duplicates, and a preview of the first rows as they will be stored.
class CDlgContactImport : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kPreviewRows = 20;

    CDlgContactImport(const abe::contacts::CContactFile& file, const QString& path, const CAdrData& current,
                      bool printerOnline, bool largest, QWidget* parent = nullptr);

    abe::contacts::ContactImportOptions Options() const;
    abe::contacts::CsvMapping Mapping() const;

    // Settings name under which the mapping of this header set is kept.
    static QString MappingSetting(const abe::contacts::CContactFile& file);

    void accept() override;

private:
    void UpdatePreview();

    const abe::contacts::CContactFile& m_file;
    const CAdrData& m_current;
    bool m_largest;
    QTableWidget* m_mapping = nullptr;
    QComboBox* m_faxBook = nullptr;
    QCheckBox* m_email = nullptr;
    QCheckBox* m_anyPhone = nullptr;
    QRadioButton* m_skip = nullptr;
    QRadioButton* m_replace = nullptr;
    QTableWidget* m_preview = nullptr;
    abe::contacts::CsvMapping m_guess;
};

namespace abe {

// The whole import as the document asks for it: the file choice (skipped when `path` is
// given), the reading with its error message, the dialog (run by `runDialog` when given) and
// the filing of every record with progress and cancel. False when nothing is to be taken.
bool RunContactImport(QWidget* parent, IUserPrompt& prompt, const CAdrData& current, bool printerOnline,
                      bool largest, contacts::ContactImportResult& result, QString path = {},
                      const std::function<int(QDialog&)>& runDialog = {});

} // namespace abe
