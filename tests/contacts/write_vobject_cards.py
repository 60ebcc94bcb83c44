# Writes vCards with python3-vobject, as a contact program other than ours would.
import sys

import vobject

cards = []

c = vobject.vCard()
c.add("n").value = vobject.vcard.Name(family="Müller", given="Jürgen")
c.add("fn").value = "Jürgen Müller"
c.add("org").value = ["ACME; Fax & Co, KG", "Sales"]
t = c.add("tel")
t.value = "+49 (30) 123 4567"
t.params["TYPE"] = ["WORK", "FAX"]
t = c.add("tel")
t.value = "+49 171 555"
t.params["TYPE"] = ["CELL"]
e = c.add("email")
e.value = "juergen@example.org"
e.params["TYPE"] = ["INTERNET"]
c.add("note").value = "Calls after 10, please;\nnot on Fridays"
c.add("categories").value = ["Customers", "Berlin"]
cards.append(c)

c = vobject.vCard()
c.add("n").value = vobject.vcard.Name(family="Roe", given="Anna")
c.add("fn").value = "Anna Roe"
e = c.add("email")
e.value = "anna@example.org"
e.params["TYPE"] = ["INTERNET", "PREF"]
e = c.add("email")
e.value = "anna.roe@example.com"
cards.append(c)

c = vobject.vCard()
c.add("n").value = vobject.vcard.Name(family="Office")
c.add("fn").value = "Head Office " + "x" * 60
t = c.add("tel")
t.value = "0301111"
t.params["TYPE"] = ["HOME", "FAX"]
t = c.add("tel")
t.value = "0302222"
t.params["TYPE"] = ["WORK", "FAX"]
cards.append(c)

with open(sys.argv[1], "w", newline="", encoding="utf-8") as f:
    for card in cards:
        f.write(card.serialize())
