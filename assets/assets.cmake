# Every picture artgen draws, by set: the list the executable embeds.
# Absolute paths, so any folder's CMakeLists.txt may use it.
set(_assets ${CMAKE_CURRENT_LIST_DIR})
set(POEKHALI_ASSETS "")
function(_poekhali_numbered folder count digits)
  set(list ${POEKHALI_ASSETS})
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(LENGTH "${i}" len)
    set(name "${i}")
    while(len LESS digits)
      set(name "0${name}")
      math(EXPR len "${len} + 1")
    endwhile()
    list(APPEND list ${_assets}/${folder}/${name}.png)
    if("MASKS" IN_LIST ARGN)
      list(APPEND list ${_assets}/${folder}/${name}_mask.png)
    endif()
  endforeach()
  set(POEKHALI_ASSETS ${list} PARENT_SCOPE)
endfunction()
_poekhali_numbered(earth 31 2)          # imgEarth 0..30
_poekhali_numbered(objects 157 3 MASKS) # imgObjectPic, imgObjectMask 0..156
_poekhali_numbered(hero 4 1 MASKS)      # imgHeroPic, imgHeroMask 0..3
_poekhali_numbered(items 81 2)          # imgSubject 0..80
foreach(name button_info button_no button_ok button_sell button_throw figure
             frame_map frame_status leather pak panel_offer panel_pack)
  list(APPEND POEKHALI_ASSETS ${_assets}/ui/${name}.png)
endforeach()
# The game's icon, for the windows; packaging/ installs the same files for
# the desktop's menu.
foreach(size 16 32 48 64 128 256)
  list(APPEND POEKHALI_ASSETS ${_assets}/icon/${size}.png)
endforeach()
