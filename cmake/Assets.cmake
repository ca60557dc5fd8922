# Lays out assets/ beside the programs. Each folder assets/packages/WORLD/KIND becomes the zip file
# assets/AssetBundles/WORLD/KIND; everything else is copied as it is.
set(assetSource ${PROJECT_SOURCE_DIR}/assets)
set(assetTarget ${CMAKE_BINARY_DIR}/assets)
set(staged)

file(GLOB_RECURSE plainAssets CONFIGURE_DEPENDS RELATIVE ${assetSource} ${assetSource}/*)
list(FILTER plainAssets EXCLUDE REGEX "^packages/")
foreach(asset IN LISTS plainAssets)
  add_custom_command(OUTPUT ${assetTarget}/${asset} DEPENDS ${assetSource}/${asset}
                     COMMAND ${CMAKE_COMMAND} -E copy ${assetSource}/${asset} ${assetTarget}/${asset}
                     COMMENT "Copying ${asset}")
  list(APPEND staged ${assetTarget}/${asset})
endforeach()

file(GLOB packages CONFIGURE_DEPENDS RELATIVE ${assetSource}/packages ${assetSource}/packages/*/*)
foreach(package IN LISTS packages)
  set(folder ${assetSource}/packages/${package})
  set(zip ${assetTarget}/AssetBundles/${package})
  file(GLOB members CONFIGURE_DEPENDS RELATIVE ${folder} ${folder}/*)
  list(TRANSFORM members PREPEND ${folder}/ OUTPUT_VARIABLE memberPaths)
  add_custom_command(OUTPUT ${zip} DEPENDS ${memberPaths} WORKING_DIRECTORY ${folder}
                     COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip ${members}
                     COMMENT "Packing ${package}")
  list(APPEND staged ${zip})
endforeach()

add_custom_target(assets DEPENDS ${staged})
