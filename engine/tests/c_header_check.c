/* Compiled as strict C: the public header is plain C and the shared library
 * links and answers from a C program. */
#include <kelvaro/engine.h>

#include <stdio.h>
#include <string.h>

int main(void) {
    kv_options* o = options_new();
    kv_progress_snapshot snap;
    uint8_t digest[32];
    if (o == NULL) return 1;
    if (add_root(o, "/tmp/") != 0) return 2;
    if (add_exclude_name(o, "a/b") != -1) return 3;
    progress(o, &snap);
    if (snap.phase != 0 || snap.files_found != 0) return 4;
    if (strcmp(engine_version(), "0.1.0") != 0) return 5;
    if (hash_file(NULL, 0, digest) != -1) return 6;
    options_free(o);
    options_free(NULL);
    puts("engine.h works from C");
    return 0;
}
