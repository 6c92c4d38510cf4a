# Makes the page one self-contained file: the styles, the page's script, the program (its
# script and its WebAssembly, as hexadecimal digits) and the icon go into the HTML shell.
#
#     cmake -DSHELL=... -DSTYLE=... -DPAGE=... -DPROGRAM=... -DWASM=... -DICON=... -DOUTPUT=...
#           -P assemble.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${SHELL}" html)
file(READ "${STYLE}" style)
file(READ "${PAGE}" page)
file(READ "${PROGRAM}" program)
file(READ "${WASM}" wasm HEX)
file(READ "${ICON}" icon)

# Inside a script element nothing may close it early.
foreach(script page program)
    string(REPLACE "</script" "<\\/script" ${script} "${${script}}")
endforeach()

# The icon as a data address; percent-encoded are the characters that would end or change it.
string(REPLACE "%" "%25" icon "${icon}")
foreach(pair "#;%23" "\";%22" "<;%3C" ">;%3E" "\n;%0A" "&;%26")
    list(GET pair 0 from)
    list(GET pair 1 to)
    string(REPLACE "${from}" "${to}" icon "${icon}")
endforeach()

# Placeholders are replaced one by one, the largest last, so that nothing inserted is
# searched again.
string(REPLACE "@ICON@" "data:image/svg+xml,${icon}" html "${html}")
string(REPLACE "@STYLE@" "${style}" html "${html}")
string(REPLACE "@PAGE@" "${page}" html "${html}")
string(REPLACE "@WASM@" "${wasm}" html "${html}")
string(REPLACE "@PROGRAM@" "${program}" html "${html}")
file(WRITE "${OUTPUT}" "${html}")
