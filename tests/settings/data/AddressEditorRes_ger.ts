<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>StringTable</name>
    <message>
        <source>Address Book Editor</source>
        <comment>57344</comment>
        <translation>Adressbuch-Editor</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>500</comment>
        <translation>Gerätename</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>61216</comment>
        <translation>Name (Eintrag)</translation>
    </message>
</context>
</TS>
