# Fails unless every library that DLL imports comes with Windows.
set(system_libraries advapi32.dll kernel32.dll msvcrt.dll user32.dll version.dll winhttp.dll ws2_32.dll)

execute_process(COMMAND "${OBJDUMP}" -p "${DLL}" OUTPUT_VARIABLE headers COMMAND_ERROR_IS_FATAL ANY)
string(TOLOWER "${headers}" headers)
string(REGEX MATCHALL "dll name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "Found no import table in ${DLL}.")
endif()

list(TRANSFORM imports REPLACE "dll name: " "")
list(REMOVE_ITEM imports ${system_libraries})
if(imports)
  message(FATAL_ERROR "${DLL} needs libraries that Windows does not have: ${imports}")
endif()
