# The builder and the translation made from Debian's World English Bible module.
set(SUPPORT ${CMAKE_SOURCE_DIR}/tests/support)
lesepult_add_test(tst_translationbuilder SOURCES tst_translationbuilder.cpp LIBS lesepult_import)
target_include_directories(tst_translationbuilder PRIVATE ${SUPPORT})

set(web_btd ${CMAKE_BINARY_DIR}/tests/WEB.btd)
add_test(NAME build_web_translation
         COMMAND btdtool build --sword engWEB2015eb --number 0 --out ${web_btd})
set_tests_properties(build_web_translation PROPERTIES FIXTURES_SETUP web_translation
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen")

add_test(NAME web_translation_checks COMMAND tst_translationbuilder worldEnglishBible)
set_tests_properties(web_translation_checks PROPERTIES FIXTURES_REQUIRED web_translation
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LESEPULT_WEB_BTD=${web_btd}"
    FAIL_REGULAR_EXPRESSION "SKIP")

# btdtool verse shows what the reader reads: Genesis 1:1 as the module has it.
add_test(NAME btdtool_verse_genesis_1_1 COMMAND btdtool verse ${web_btd} 0 1 1)
set_tests_properties(btdtool_verse_genesis_1_1 PROPERTIES FIXTURES_REQUIRED web_translation
    PASS_REGULAR_EXPRESSION "^In the beginning, God created the heavens and the earth\\.\n$")
add_test(NAME btdtool_info_web COMMAND btdtool info ${web_btd})
set_tests_properties(btdtool_info_web PROPERTIES FIXTURES_REQUIRED web_translation
    FAIL_REGULAR_EXPRESSION "WRONG|Falsche|Keine")

# Reading speed of a whole translation; runs once in the suite, figures in its output.
add_executable(bench_readbible ${CMAKE_SOURCE_DIR}/tests/benchmarks/bench_readbible.cpp)
target_link_libraries(bench_readbible PRIVATE lesepult_core Qt6::Test)
set_target_properties(bench_readbible PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
add_test(NAME bench_readbible COMMAND bench_readbible)
set_tests_properties(bench_readbible PROPERTIES FIXTURES_REQUIRED web_translation
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LESEPULT_WEB_BTD=${web_btd}")
