# Makes the page one self-contained file: the styles, the page's script, the program (its
# script and its WebAssembly, in base64) and the icon (a PNG, in base64) go into the HTML shell.
#
#     cmake -DSHELL=... -DSTYLE=... -DPAGE=... -DPROGRAM=... -DWASM=... -DICON=... -DBASE64=...
#           -DOUTPUT=... -P assemble.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${SHELL}" html)
file(READ "${STYLE}" style)
file(READ "${PAGE}" page)
file(READ "${PROGRAM}" program)

# Base64 takes four characters for three bytes, where hexadecimal digits take six: less for the
# browser to read before the program starts. Its characters need no escaping in HTML.
foreach(binary WASM ICON)
    execute_process(COMMAND "${BASE64}" --wrap=0 "${${binary}}" OUTPUT_VARIABLE ${binary}_BASE64
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# Inside a script element nothing may close it early.
foreach(script page program)
    string(REPLACE "</script" "<\\/script" ${script} "${${script}}")
endforeach()

# Placeholders are replaced one by one, the largest last, so that nothing inserted is
# searched again.
string(REPLACE "@ICON@" "data:image/png;base64,${ICON_BASE64}" html "${html}")
string(REPLACE "@STYLE@" "${style}" html "${html}")
string(REPLACE "@PAGE@" "${page}" html "${html}")
string(REPLACE "@WASM@" "${WASM_BASE64}" html "${html}")
string(REPLACE "@PROGRAM@" "${program}" html "${html}")
file(WRITE "${OUTPUT}" "${html}")
