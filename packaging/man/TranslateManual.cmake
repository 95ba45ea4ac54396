# Translates the English manual page into every language of po/ with po4a and
# configures each translation as the English page is configured. po4a keeps
# only a translation that covers the whole page; a language it leaves out
# stops the build, so that no page is shipped half in English.
#
# cmake -DPO4A=... -DCONFIG=po4a.cfg -DOUTPUT_DIR=... -DLANGUAGES=de;fr -DPAGE=name.1
#       -DSETUP_PROGRAM_NAME=... -DSETUP_PROGRAM_NAME_UPPER=... -DPROJECT_VERSION=... -P TranslateManual.cmake

get_filename_component(source_dir ${CONFIG} DIRECTORY)
set(scratch ${OUTPUT_DIR}/po4a)
# A translation left from an earlier build must not stand in for one po4a
# refuses now.
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch})
execute_process(COMMAND ${PO4A} --no-update --destdir ${scratch} ${CONFIG}
  WORKING_DIRECTORY ${source_dir}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "po4a failed on ${CONFIG}")
endif()

set(behind "")
foreach(language ${LANGUAGES})
  set(translated ${scratch}/${language}/program.1.in)
  if(EXISTS ${translated})
    configure_file(${translated} ${OUTPUT_DIR}/${language}/${PAGE} @ONLY)
  else()
    list(APPEND behind ${source_dir}/po/${language}.po)
  endif()
endforeach()
if(behind)
  list(JOIN behind "\n  " files)
  message(FATAL_ERROR "The manual page's translation has fallen behind the English page in\n  ${files}\n"
    "Run `cmake --build <build dir> --target update_manual_translations`, then translate the "
    "entries it leaves untranslated or fuzzy.")
endif()
