# cmake -DINPUT=StringTableData.inc -DOUTPUT=AddressEditorRes.ts -P MakeTranslationTemplate.cmake
# Writes a translation source file with every numbered string: context "StringTable", the
# English text as source and the string's number as disambiguation, as abe::Str looks them up.
# Texts hold no ";" (it would split the CMake list).
file(STRINGS "${INPUT}" lines ENCODING UTF-8 REGEX "^\\{[0-9]+, \".*\"\\},$")
set(out "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n<context>\n    <name>StringTable</name>\n")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\\{([0-9]+), \"(.*)\"\\},$" "\\1" id "${line}")
    string(REGEX REPLACE "^\\{([0-9]+), \"(.*)\"\\},$" "\\2" text "${line}")
    # C escapes to characters, then XML escapes.
    string(REPLACE "\\\\" "@ABE_BACKSLASH@" text "${text}")
    string(REPLACE "\\n" "\n" text "${text}")
    string(REPLACE "\\t" "\t" text "${text}")
    string(REPLACE "\\\"" "\"" text "${text}")
    string(REPLACE "@ABE_BACKSLASH@" "\\" text "${text}")
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(APPEND out "    <message>\n        <source>${text}</source>\n        <comment>${id}</comment>\n"
                      "        <translation type=\"unfinished\"></translation>\n    </message>\n")
endforeach()
string(APPEND out "</context>\n</TS>\n")
file(WRITE "${OUTPUT}" "${out}")
