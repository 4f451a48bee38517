# Compiles TARGET's files in batches of 8, each batch as one file: most of a file's compile time goes to the
# toolkit's headers, which a batch reads once.
function(tambrix_compile_in_batches TARGET)
    set_target_properties(${TARGET} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    # Every file of a batch but the first comes in as an included one, where GCC mistakes a coroutine frame
    # that holds a file-local type for a header's fault.
    target_compile_options(${TARGET} PRIVATE -Wno-subobject-linkage)
endfunction()
