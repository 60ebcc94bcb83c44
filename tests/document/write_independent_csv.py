# Writes a PC fax CSV with Python's own csv module, as a program other than ours would.
import csv
import sys

with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    w = csv.writer(f)
    w.writerow(["Name", "Fax Number", "Company", "Note"])
    w.writerow(["Doe, Jane", "+49 30 1234", 'Q "uote" GmbH', 'Grüße, 日本 "x"'])
    w.writerow(["Émile", "0101", "", "plain"])
