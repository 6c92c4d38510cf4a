# Makes the installable site from the one-file page: index.html (the page with a link to the
# web app manifest and the registration of the service worker), the manifest and the service
# worker, whose cache is named after a hash of all of them and the icon, so that a new build
# replaces what browsers keep. The icons' PNGs are made beside them.
#
#     cmake -DPAGE=... -DMANIFEST=... -DWORKER=... -DICON=... -DSITE=... -P assemble-site.cmake

cmake_minimum_required(VERSION 3.25)

file(READ "${PAGE}" html)
string(FIND "${html}" "</head>" headEnd)
if(headEnd LESS 0)
    message(FATAL_ERROR "${PAGE} has no </head>")
endif()
set(additions [=[<link rel="manifest" href="manifest.webmanifest">
<script>
if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js');
}
</script>
]=])
string(SUBSTRING "${html}" 0 ${headEnd} head)
string(SUBSTRING "${html}" ${headEnd} -1 rest)
file(WRITE "${SITE}/index.html" "${head}${additions}${rest}")

file(READ "${WORKER}" worker)
file(READ "${MANIFEST}" manifest)
file(READ "${ICON}" icon)
string(SHA256 version "${html}${worker}${manifest}${icon}")
string(SUBSTRING "${version}" 0 16 version)
string(REPLACE "@VERSION@" "${version}" worker "${worker}")
file(WRITE "${SITE}/service-worker.js" "${worker}")

file(COPY_FILE "${MANIFEST}" "${SITE}/manifest.webmanifest")
