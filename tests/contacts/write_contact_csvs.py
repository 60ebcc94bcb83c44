# Writes the CSV exports of three contact programs with Python's csv module, each with the exact
# header row of that export, as those programs would.
import csv
import os
import sys

OUTLOOK = ["Title", "First Name", "Middle Name", "Last Name", "Suffix", "Company", "Department", "Job Title",
           "Business Street", "Business Street 2", "Business Street 3", "Business City", "Business State",
           "Business Postal Code", "Business Country/Region", "Home Street", "Home Street 2", "Home Street 3",
           "Home City", "Home State", "Home Postal Code", "Home Country/Region", "Other Street",
           "Other Street 2", "Other Street 3", "Other City", "Other State", "Other Postal Code",
           "Other Country/Region", "Assistant's Phone", "Business Fax", "Business Phone", "Business Phone 2",
           "Callback", "Car Phone", "Company Main Phone", "Home Fax", "Home Phone", "Home Phone 2", "ISDN",
           "Mobile Phone", "Other Fax", "Other Phone", "Pager", "Primary Phone", "Radio Phone",
           "TTY/TDD Phone", "Telex", "Account", "Anniversary", "Assistant's Name", "Billing Information",
           "Birthday", "Business Address PO Box", "Categories", "Children", "Directory Server",
           "E-mail Address", "E-mail Type", "E-mail Display Name", "E-mail 2 Address", "E-mail 2 Type",
           "E-mail 2 Display Name", "E-mail 3 Address", "E-mail 3 Type", "E-mail 3 Display Name", "Gender",
           "Government ID Number", "Hobby", "Home Address PO Box", "Initials", "Internet Free Busy",
           "Keywords", "Language", "Location", "Manager's Name", "Mileage", "Notes", "Office Location",
           "Organizational ID Number", "Other Address PO Box", "Priority", "Private", "Profession",
           "Referred By", "Sensitivity", "Spouse", "User 1", "User 2", "User 3", "User 4", "Web Page"]

GOOGLE = ["Name", "Given Name", "Additional Name", "Family Name", "Yomi Name", "Given Name Yomi",
          "Additional Name Yomi", "Family Name Yomi", "Name Prefix", "Name Suffix", "Initials", "Nickname",
          "Short Name", "Maiden Name", "Birthday", "Gender", "Location", "Billing Information",
          "Directory Server", "Mileage", "Occupation", "Hobby", "Sensitivity", "Priority", "Subject", "Notes",
          "Language", "Photo", "Group Membership", "E-mail 1 - Type", "E-mail 1 - Value", "E-mail 2 - Type",
          "E-mail 2 - Value", "Phone 1 - Type", "Phone 1 - Value", "Phone 2 - Type", "Phone 2 - Value",
          "Organization 1 - Type", "Organization 1 - Name", "Organization 1 - Yomi Name",
          "Organization 1 - Title", "Organization 1 - Department", "Organization 1 - Symbol",
          "Organization 1 - Location", "Organization 1 - Job Description"]

THUNDERBIRD = ["First Name", "Last Name", "Display Name", "Nickname", "Primary Email", "Secondary Email",
               "Screen Name", "Work Phone", "Home Phone", "Fax Number", "Pager Number", "Mobile Number",
               "Home Address", "Home Address 2", "Home City", "Home State", "Home ZipCode", "Home Country",
               "Work Address", "Work Address 2", "Work City", "Work State", "Work ZipCode", "Work Country",
               "Job Title", "Department", "Organization", "Web Page 1", "Web Page 2", "Birth Year",
               "Birth Month", "Birth Day", "Custom 1", "Custom 2", "Custom 3", "Custom 4", "Notes"]


def row(header, values):
    r = [""] * len(header)
    for k, v in values.items():
        r[header.index(k)] = v
    return r


def write(name, header, rows, encoding="utf-8"):
    with open(os.path.join(sys.argv[1], name), "w", newline="", encoding=encoding) as f:
        w = csv.writer(f)
        w.writerow(header)
        for r in rows:
            w.writerow(row(header, r))


write("outlook.csv", OUTLOOK, [
    {"First Name": "Jane", "Last Name": "Doe", "Company": "Doe, Smith & Partners",
     "Business Fax": "+49 (30) 1234-56", "E-mail Address": "jane@example.org", "Notes": "two\nlines"},
    {"First Name": "Nofax", "Last Name": "Person", "Business Phone": "030 999"},
    {"Company": "Café Ltd", "Home Fax": "040/777 888"},
], encoding="cp1252")

write("google.csv", GOOGLE, [
    {"Name": "René Girard", "Given Name": "René", "Family Name": "Girard", "Group Membership": "* myContacts ::: Paris",
     "E-mail 1 - Type": "* Work", "E-mail 1 - Value": "rene@example.fr",
     "Phone 1 - Type": "Mobile", "Phone 1 - Value": "+33 6 12 34 56 78",
     "Phone 2 - Type": "Work Fax", "Phone 2 - Value": "+33 1 23 45 67 89 ::: +33 1 00 00 00 00",
     "Organization 1 - Name": "Girard SARL"},
    {"Name": "田中 太郎", "Phone 1 - Type": "Work Fax", "Phone 1 - Value": "03-1234-5678"},
])

write("thunderbird.csv", THUNDERBIRD, [
    {"First Name": "Tom", "Last Name": "Bird", "Display Name": "Tom Bird", "Primary Email": "tom@example.net",
     "Fax Number": "0221 5550", "Organization": "Bird GmbH", "Notes": "from Thunderbird"},
    {"Display Name": "Broken Mail", "Primary Email": "not..valid@example.net", "Fax Number": "0221 5551"},
])
