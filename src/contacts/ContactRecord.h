#pragma once

#include <cstddef>
#include <string>
#include <vector>

// One contact as read from another program's file, before any rule of the address books is
// applied. Texts are UTF-8. Qt-free, so the readers can be fuzzed on their own.
namespace abe::contacts {

enum class Place { Other, Work, Home };

struct Phone
{
    std::string number;
    Place place = Place::Other;
    bool fax = false;
    bool mobile = false;
    bool preferred = false;
};

struct Email
{
    std::string address;
    bool preferred = false;
};

// Why a record could not be read at all; such a record is skipped with this reason.
enum class ReadProblem {
    None,
    MissingEnd,      // a card without END:VCARD
    UnknownEncoding, // detail: the ENCODING value
    UnknownCharset,  // detail: the CHARSET value
    UnclosedQuote,   // a CSV field whose quote never closes
    TooManyFields,   // a CSV row longer than its header; detail: the field count
};

struct Contact
{
    std::size_t line = 0; // first line of the record in the file, from 1
    std::string formattedName;
    std::string givenName;
    std::string middleName;
    std::string familyName;
    std::string prefix;
    std::string suffix;
    std::string organization;
    std::string note;
    std::vector<Phone> phones;
    std::vector<Email> emails;
    std::vector<std::string> categories;
    ReadProblem problem = ReadProblem::None;
    std::string problemDetail;

    void Clear() { *this = Contact(); }
};

} // namespace abe::contacts
