/*
 * Holds one contact file in memory, tells vCard from CSV, and replays the records to a callback.
 * Loading decodes the bytes first, looks for a vCard line, and accepts the text as CSV only if its
 * first record has a known column. Reading opens a new reader over the stored text, so it starts
 * from the first record on every call and needs a successful load before it.
 */
#include "contacts/ContactFile.h"

#include "contacts/VCardReader.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>

namespace abe::contacts {

namespace {

constexpr int kCannotRead = 61314;
constexpr int kFileEmpty = 2840;
constexpr int kFileNul = 2841;
constexpr int kFileTooLarge = 2842;
constexpr int kNotContacts = 2843;

} // namespace

bool CContactFile::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_errorId = kCannotRead;
        return false;
    }
    // Tested before readAll() so that an oversized file is not pulled into memory; DecodeText()
    // repeats the test for bytes handed straight to LoadBytes().
    if (file.size() > qint64(kMaxFileBytes)) {
        m_errorId = kFileTooLarge;
        return false;
    }
    return LoadBytes(file.readAll());
}

// Starts by resetting the whole object, because m_header is appended to and would otherwise keep
// the columns of an earlier file.
bool CContactFile::LoadBytes(const QByteArray& bytes)
{
    *this = CContactFile();
    DecodedText decoded = DecodeText(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    switch (decoded.error) {
    case TextError::None:
        break;
    case TextError::Empty:
        m_errorId = kFileEmpty;
        return false;
    case TextError::NulBytes:
        m_errorId = kFileNul;
        return false;
    case TextError::TooLarge:
        m_errorId = kFileTooLarge;
        return false;
    }
    m_text = std::move(decoded.utf8);
    m_encoding = decoded.encoding;
    if (VCardReader::LooksLikeVCard(m_text)) {
        m_kind = ContactFileKind::VCard;
        return true;
    }
    m_separator = DetectSeparator(m_text);
    CsvCursor cursor(m_text, m_separator);
    CsvRecord header;
    if (!cursor.Next(header) || header.unclosedQuote) {
        m_errorId = kNotContacts;
        return false;
    }
    // A header names at least one column this program knows.
    const CsvMapping guess = GuessMapping(header.fields);
    // One column with a field is enough; the others may stay Ignore.
    const bool known = std::any_of(guess.begin(), guess.end(),
                                   [](const ColumnMapping& c) { return c.field != ContactField::Ignore; });
    if (!known) {
        m_errorId = kNotContacts;
        return false;
    }
    m_kind = ContactFileKind::Csv;
    m_rawHeader = std::move(header.fields);
    for (const std::string& h : m_rawHeader)
        m_header.append(QString::fromUtf8(h.data(), qsizetype(h.size())).trimmed());
    m_format = RecognizeFormat(m_rawHeader);
    return true;
}

// Also true when the limit was reached or no file is loaded. The same Contact is reused for the
// next record, so a sink must copy what it wants to keep.
bool CContactFile::Read(const CsvMapping& mapping, const Sink& sink, qsizetype limit) const
{
    Contact contact;
    qsizetype count = 0;
    const qint64 total = qint64(m_text.size());
    if (m_kind == ContactFileKind::VCard) {
        VCardReader reader(m_text);
        while ((limit < 0 || count < limit) && reader.Next(contact)) {
            ++count;
            if (!sink(contact, qint64(reader.Offset()), total))
                return false;
        }
        return true;
    }
    if (m_kind != ContactFileKind::Csv)
        return true;
    CsvCursor cursor(m_text, m_separator);
    CsvRecord row;
    // Reads past the header, so that it is not handed out as a contact.
    cursor.Next(row); // the header
    while ((limit < 0 || count < limit) && cursor.Next(row)) {
        ++count;
        RowToContact(row, mapping, m_rawHeader.size(), contact);
        if (!sink(contact, qint64(cursor.Offset()), total))
            return false;
    }
    return true;
}

QString CContactFile::MappingKey() const
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const std::string& h : m_rawHeader) {
        hash.addData(QByteArrayView(h.data(), qsizetype(h.size())));
        // Ends each name with a separator byte, so that "ab","c" and "a","bc" give different keys.
        hash.addData(QByteArrayView("\x1f", 1));
    }
    return QString::fromLatin1(hash.result().toHex());
}

// The enum's numbers go into the text: FirstName, then a TypedPhone with its kind in column 0,
// gives "2,18:0". Reordering ContactField would change what saved mappings mean.
QString MappingToText(const CsvMapping& mapping)
{
    QStringList parts;
    for (const ColumnMapping& c : mapping) {
        QString part = QString::number(int(c.field));
        if (c.typeColumn >= 0)
            part += u':' + QString::number(c.typeColumn);
        parts.append(part);
    }
    return parts.join(u',');
}

CsvMapping MappingFromText(const QString& text, qsizetype columns)
{
    const QStringList parts = text.split(u',');
    if (parts.size() != columns)
        return {};
    CsvMapping mapping(static_cast<std::size_t>(columns));
    for (qsizetype i = 0; i < columns; ++i) {
        const QStringList fieldAndType = parts.at(i).split(u':');
        bool ok = false;
        const int field = fieldAndType.at(0).toInt(&ok);
        // Accepts 0 to 18, the present range of ContactField; one bad entry rejects the whole
        // mapping.
        if (!ok || field < 0 || field >= kContactFieldCount)
            return {};
        mapping[std::size_t(i)].field = ContactField(field);
        if (fieldAndType.size() > 1) {
            const int type = fieldAndType.at(1).toInt(&ok);
            if (!ok || type < 0 || type >= columns)
                return {};
            mapping[std::size_t(i)].typeColumn = type;
        }
    }
    return mapping;
}

} // namespace abe::contacts
