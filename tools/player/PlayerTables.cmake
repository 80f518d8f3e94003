# Reads the tables of runs that vgk_player --table writes ("<level> <won> <clock> <gold>" a row,
# times in tenths of a second), for the checks run with cmake -P.

# Every row of the tables that match the glob, its words joined by commas; fails on no table.
function(read_player_rows out glob)
  file(GLOB tables "${glob}")
  if(NOT tables)
    message(FATAL_ERROR "no tables ${glob}")
  endif()
  set(all "")
  foreach(table ${tables})
    file(STRINGS "${table}" rows)
    foreach(row ${rows})
      string(REPLACE " " ";" words "${row}")
      list(LENGTH words count)
      if(count LESS 4)
        message(FATAL_ERROR "${table}: a row without its gold time: ${row}")
      endif()
      string(REPLACE ";" "," joined "${words}")
      list(APPEND all "${joined}")
    endforeach()
  endforeach()
  set(${out} "${all}" PARENT_SCOPE)
endfunction()

# One row of read_player_rows as row_level, row_won, row_clock and row_gold.
macro(split_player_row row)
  string(REPLACE "," ";" row_words "${row}")
  list(GET row_words 0 row_level)
  list(GET row_words 1 row_won)
  list(GET row_words 2 row_clock)
  list(GET row_words 3 row_gold)
endmacro()
