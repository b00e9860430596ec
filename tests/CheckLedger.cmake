# The ledger prints what the engineer made that a file holds: run it on the shipped examples and look for
# the facts that earlier ledgers left out or told wrongly.
#   cmake -DLEDGER=<veltrik-ledger> -DEXAMPLES=<data/examples> -P CheckLedger.cmake
execute_process(COMMAND ${LEDGER} ${EXAMPLES}/portal.hqx ${EXAMPLES}/dynamic-portal.hqx
                OUTPUT_VARIABLE out RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "veltrik-ledger failed (${status})")
endif()
set(expected
  # The portal opens with its member checks, as the program says ("checked already").
  "results yes, checks yes\n    bar 1 largest check "
  # Each bar's section group, grade and material with its values, and its buckling lengths.
  "group \"HEA\" grade 1 material \"S235\" kind 1 2.1e\\+08 0.3 76.98"
  "      lengths y -1 z -1 lateral 0 top -1 bottom -1 basis 0 k 1/1"
  # The harmonic group's kind and signal (amplitude 1 at 6.23 Hz).
  "  group 6 kind 6 off 0 link 0 mass 1\n    signal 1 1 \\| 1 6.23 \\| 1 0"
  # The time functions of the dynamic combinations: the 1000-step ramp and the sudden load.
  "    \"Ramp\"\n      group 5 time function 1001 pieces to 1.6 s, largest factor 1, values 3003 from 0 to 1 digest"
  "    \"Sudden\"\n      group 5 time function 1 pieces to 1.6 s, largest factor 1, values 3 0 1.6 1")
foreach(fact IN LISTS expected)
  if(NOT out MATCHES "${fact}")
    message(FATAL_ERROR "the ledger lacks: ${fact}\n--- it printed:\n${out}")
  endif()
endforeach()
