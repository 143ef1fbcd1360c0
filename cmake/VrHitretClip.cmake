# vr_add_hitret_clip(<target>)
# Adds to <target> a source generated at build time by tools/movie/vravi that
# carries the hit-return clip and registers it, before main runs, as the
# program's "AVI" resource 925 (the clip the animation control plays while a
# scene waits for a click). The target must link vr.
function(vr_add_hitret_clip target)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_hitret_clip.cpp)
  add_custom_command(OUTPUT ${out}
    COMMAND vravi hitret-source ${out}
    DEPENDS vravi
    COMMENT "Hit-return clip (AVI resource 925) for ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${out})
endfunction()
