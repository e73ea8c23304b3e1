/* The kelvaro scanning engine's calling interface: plain C over opaque handles.
 *
 * Conventions that hold for every export below:
 * - A null handle is accepted: the export then does nothing or returns its
 *   failure value.
 * - Text arguments are NUL-terminated byte strings (paths are bytes, not
 *   necessarily UTF-8). The engine copies what it keeps and never takes
 *   ownership of the caller's memory.
 * - Returned texts are never freed by the caller. They are static, or owned by
 *   the handle and valid until the next call on that handle that returns a
 *   text of the same kind, or until the handle is freed.
 * - No C++ exception ever crosses this interface.
 *
 * Thread rules: an options handle is configured and run by one thread; while a
 * run is in progress, `cancel_scan`, `progress` and `progress_path` may be
 * called from any other thread and take no lock. A results handle is used by
 * one caller at a time, except that `delete_progress` and `cancel_delete` may
 * run beside a delete on the same handle.
 */
#ifndef KELVARO_ENGINE_H
#define KELVARO_ENGINE_H

#include <stdbool.h>
#include <stdint.h>

#if defined(KELVARO_ENGINE_BUILD)
#define KELVARO_API __attribute__((visibility("default")))
#else
#define KELVARO_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ------------------------------------------------------------------------- */
/* Options handle                                                            */
/* ------------------------------------------------------------------------- */

/* One run's settings, roots, Never Scan rules, progress block and cancel flag. */
typedef struct kv_options kv_options;

/* Filled by `progress`; laid out with natural alignment. */
typedef struct kv_progress_snapshot {
    uint32_t phase;       /* 0 idle, 1 scanning, 2 sizeGrouping, 3 quickHashing,
                             4 fullHashing, 5 analyzing, 6 writing, 7 done */
    uint32_t unreadable;  /* entries left out so far in this run: folders that
                             could not be opened or listed, files that could
                             not be read while hashing, paths past the length
                             limit (saturates at UINT32_MAX) */
    uint64_t files_found;
    uint64_t done;
    uint64_t total;
    uint64_t bytes_done;
    uint64_t bytes_total;
    uint64_t stalled_ms;  /* age of the oldest item in progress; 0 when none */
} kv_progress_snapshot;

/* Returns a new handle with the defaults (min size 1, include hidden, stay on
 * volume, skip photo libraries), or NULL when memory runs out. The caller owns
 * it and frees it with `options_free`. */
KELVARO_API kv_options *options_new(void);

/* Frees the handle and everything it owns. NULL is ignored. Must not be called
 * while a run uses the handle. */
KELVARO_API void options_free(kv_options *options);

/* Setters store their argument; a NULL handle is ignored. `set_mode` keeps the
 * mode unless the value is 0 (duplicates), 1 (folder compare) or 2 (disk
 * space). `set_threads` stores 0 for automatic and does not clamp. */
KELVARO_API void set_mode(kv_options *options, uint32_t mode);
KELVARO_API void set_min_size(kv_options *options, uint64_t bytes);
KELVARO_API void set_max_size(kv_options *options, uint64_t bytes);
KELVARO_API void set_include_hidden(kv_options *options, bool value);
KELVARO_API void set_follow_symlinks(kv_options *options, bool value);
KELVARO_API void set_threads(kv_options *options, uint32_t count);
KELVARO_API void set_use_sha256(kv_options *options, bool value);
KELVARO_API void set_analyze_dirs(kv_options *options, bool value);
KELVARO_API void set_ignore_build_output(kv_options *options, bool value);
KELVARO_API void set_skip_credentials(kv_options *options, bool value);
KELVARO_API void set_stay_on_volume(kv_options *options, bool value);
KELVARO_API void set_skip_photo_libraries(kv_options *options, bool value);

/* Adders return 0 when the text was added, -1 for a NULL handle, exhausted
 * memory or a refused text (the handle is then unchanged).
 * `add_root` trims trailing "/" but keeps a lone "/" and checks nothing else.
 * `add_exclude_name` refuses an empty name or one containing "/".
 * `add_exclude_path` trims like `add_root` and refuses an empty text, a text
 * not starting with "/", and "/" itself. */
KELVARO_API int32_t add_root(kv_options *options, const char *path);
KELVARO_API int32_t add_exclude_name(kv_options *options, const char *name);
KELVARO_API int32_t add_exclude_path(kv_options *options, const char *path);

/* Sets the cancel flag of a running or future run. Any thread; no lock. */
KELVARO_API void cancel_scan(kv_options *options);

/* Fills `snapshot` when both pointers are non-null. Any thread; no lock. */
KELVARO_API void progress(kv_options *options, kv_progress_snapshot *snapshot);

/* Copies the last bytes (at most `capacity`) of the path of the oldest item in
 * progress into `buffer` and returns how many were written; the bytes are not
 * NUL-terminated. `is_tail` (may be NULL) tells whether they are only the end
 * of a longer path. Returns 0 when nothing is in progress or the slot could
 * not be read consistently. Any thread; no lock. */
KELVARO_API uint64_t progress_path(kv_options *options, uint8_t *buffer,
                                   uint64_t capacity, bool *is_tail);

/* ------------------------------------------------------------------------- */
/* Runs                                                                      */
/* ------------------------------------------------------------------------- */

/* Runs the scan of the handle's mode (0 duplicates, 2 disk space) on the
 * calling thread and writes the results file at `results_path`, through a
 * partial file of its own ("<results_path>.partial.XXXXXX") and a rename: a
 * failed or cancelled run leaves neither file and keeps an earlier results
 * file of that name; a FIFO, device or folder at `results_path` fails the run
 * and is left alone. From its start to its end a run holds an exclusive
 * `flock` on "<results_path>.scan.lock" (created if missing, removed by the
 * run when it ends; never followed as a link, never written); a link, FIFO,
 * device or folder in that place fails the run and is left alone, and a
 * folder that cannot take the file runs unlocked. Returns 0 done,
 * 1 failed (also for a NULL argument), 2 cancelled, 3 for mode 1 (writes no
 * results file; nothing else happens), 4 when another run (in this process
 * or another) is writing the same results file: nothing happens, try again
 * once it has finished. The cancel flag reads false again once
 * a run has started and returned. Other threads may call `cancel_scan`,
 * `progress` and `progress_path` meanwhile. */
KELVARO_API int32_t run_scan(kv_options *options, const char *results_path);

/* Runs the one-shot report of the handle's mode (1 folder compare, 0
 * duplicates report) on the calling thread. Returns the JSON text, owned by
 * the handle until the next `run_report` or `options_free`, or NULL. */
KELVARO_API const char *run_report(kv_options *options);

/* ------------------------------------------------------------------------- */
/* Standing exports                                                          */
/* ------------------------------------------------------------------------- */

/* Static JSON array of the 27 credential names the walker can leave out, in a
 * fixed order: entry names matched exactly, such as ".ssh", "keyrings" (the
 * desktop's secret store in ~/.local/share) and ".netrc". */
KELVARO_API const char *default_protected_names(void);

/* Static version text. */
KELVARO_API const char *engine_version(void);

/* rename(2) and unlink(2): 0 on success, -1 on failure. */
KELVARO_API int32_t rename_path(const char *old_path, const char *new_path);
KELVARO_API int32_t unlink_path(const char *path);

/* Hashes the whole file at `path` (BLAKE3, or SHA-256 when the lowest bit of
 * `use_sha256` is set) into the 32 bytes at `digest_out`. Returns 0, or -1
 * for a NULL argument or any error. Any thread. */
KELVARO_API int32_t hash_file(const char *path, uint32_t use_sha256,
                              uint8_t *digest_out);

/* ------------------------------------------------------------------------- */
/* Results handle                                                            */
/* ------------------------------------------------------------------------- */

/* An open, memory-mapped results file with its last error text, last answer,
 * delete-job state and protected lists. */
typedef struct kv_results kv_results;

/* The host's way to move paths to the Trash: returns 0 when every path went,
 * -1 otherwise, with a message written into `error` (capacity bytes, cut at
 * capacity - 1 and NUL-terminated) when `error` is non-null. */
typedef int32_t (*trash_callback)(void *context, const char *const *paths,
                                  int64_t count, char *error,
                                  int64_t capacity);

/* One item of the checked Trash move: the exact path bytes and the file the
 * engine checked there (device and inode of its last status read). */
typedef struct kv_trash_target {
    const char *path;
    uint64_t device;
    uint64_t inode;
} kv_trash_target;

/* The host's checked Trash move, called like trash_callback (batches of up
 * to 200 files, then one item per call after a refused batch; one folder per
 * call) but with each item's identity. The host moves an item only while its
 * path, reached from the root without following a link, names that very file
 * (device and inode), and after the move makes sure that the item that left
 * its place is that file, putting back anything else. An item that is no
 * longer that file is refused with a message. 0 when every item went, -1
 * otherwise. */
typedef int32_t (*trash_checked_callback)(void *context,
                                          const kv_trash_target *targets,
                                          int64_t count, char *error,
                                          int64_t capacity);

/* Opens the results file at `path` (checked: magic, version, header size,
 * length and every table's bounds; nothing is trusted) and maps it read-only.
 * `roots_json` is a JSON array of the scanned folders (each a string or
 * {"bytes":"<base64>"}), given after a fresh scan: the roots are then written to the side file "<name>.roots.json" and
 * the removed paths start empty (an earlier "<name>.removed.json" is
 * cleared). With NULL the roots come from the side file, else from the
 * results, and the removed paths from "<name>.removed.json". Side files are
 * replaced through a temporary file and a rename, never written through a
 * link; when a FIFO, device or folder holds "<name>.roots.json" it is left
 * alone and the new handle's last error names it. Returns a new
 * handle owned by the caller (free it with `close_results`), or NULL on any
 * failure: there is then no handle to carry an error text. Any thread; the
 * handle is then used by one caller at a time. */
KELVARO_API kv_results *open_results(const char *path, const char *roots_json);

/* Releases the handle and everything it owns. NULL is ignored. Must not be
 * called while any other call on the handle is running. */
KELVARO_API void close_results(kv_results *results);

/* The last error text of the handle, valid until the next error on it or its
 * closing; NULL when there is none or the handle is NULL. */
KELVARO_API const char *last_error(kv_results *results);

/* ---- Duplicate results queries ---------------------------------------- */
/* Every query takes a NUL-terminated JSON text and answers a minified JSON
 * text owned by the handle, valid until the next call on the handle (the host
 * copies it first). A NULL handle or text returns NULL and changes nothing.
 * An invalid query returns NULL with the query's message as the last error
 * ("group query is not valid JSON", ...); a damaged results file gives "scan
 * results file is corrupted" (or "... is invalid"), exhausted memory "out of
 * memory". Paths in answers are made valid UTF-8 (U+FFFD per ill-formed
 * subpart) for display; a path that is not valid UTF-8 also comes exactly as
 * "<key>_bytes" (base64) right after its field, and every query takes a path
 * as a string or as {"bytes":"<base64>"} (engine/README.md, "Paths in
 * JSON"); times are milliseconds since 1970. Calls on one handle must not
 * overlap. */

/* The results file as a whole: roots, header counters, folder set totals.
 * "failed_paths" counts every entry a duplicate scan left out (folders it
 * could not open or list, files it could not read while hashing, paths past
 * the length limit, roots that could not be walked). "reclaimable" is the sum
 * over every identical set of its bytes × (copies − 1), as the file was
 * written: folders removed since the scan and protected copies do not change
 * it (removed_status counts what went since). */
KELVARO_API const char *scan_overview(kv_results *results);
/* A page of the entries a duplicate scan left out ({"offset","limit"}, both
 * optional; limit 100 by default, at most 500): {"items":[{"reason":
 * "unreadable"|"denied"|"too_long","path":"...",["path_bytes":"<base64>",]
 * "dir":true|false},...],"total":N,"offset":N}, in path byte order; "total"
 * equals the overview's "failed_paths" for files written with the list.
 * Results without the list (older files, disk-space scans) answer total 0
 * and no items. Unreadable query: "skipped-entries query is not valid
 * JSON"; an "offset" or "limit" that is not a JSON number with a whole value
 * of 0 or more (a string, null, -1, 1.5): "skipped-entries query: "offset"
 * must be a whole number of 0 or more" (or "limit"). */
KELVARO_API const char *scan_skipped(kv_results *results, const char *query);
/* A page of duplicate groups ({"offset","limit","sort","filters","bulk","keep"}).
 * Each row's per-copy arrays "files", "mtimes", "locked", "targets",
 * "clones" and "linked" run parallel over the first 50 copies. "linked" is
 * true for a copy whose name leads (without following a final link) to a
 * regular file with more than one name: removing that name frees no space.
 * It is read when the page is written; a reader that finds no "linked"
 * takes every copy as not linked. */
KELVARO_API const char *group_rows(kv_results *results, const char *query);
/* The plan of a bulk rule ({"filters" (required),"excluded","keep","under","limit"}). */
KELVARO_API const char *plan_preview(kv_results *results, const char *query);
/* Totals of the default plan over a filters object. */
KELVARO_API const char *plan_totals(kv_results *results, const char *filters);
/* Facet counts ({"kind","by","filters","limit"}). */
KELVARO_API const char *facet_query(kv_results *results, const char *query);
/* A page of identical folder sets ({"offset","limit","sort","filters"}). A
 * row's "reclaimable" is what removing all but one untouched copy frees: one
 * copy's bytes for each live copy but one, or, when some copies hold a
 * protected location, for each copy but those; 0 when all do. The "reclaim"
 * order follows it. */
KELVARO_API const char *set_query(kv_results *results, const char *query);
/* Every live folder of identical set `index`; an index past the end gives
 * NULL with "scan results file is corrupted". Each folder carries, besides
 * the fields of a set row's "dirs", "linked_bytes": the bytes of the files
 * inside it that keep a name outside it (hard links), which removing the
 * folder leaves on the disk, as delete_folders counts them. It is read from
 * the disk when the answer is written (0 for a folder that cannot be
 * opened), so the call walks each folder's tree. */
KELVARO_API const char *identical_set_detail(kv_results *results, uint64_t index);
/* A page of overlapping folder pairs ({"offset","limit","filters"}). */
KELVARO_API const char *overlap_query(kv_results *results, const char *query);


/* ---- Protected locations ---------------------------------------------- */
/* Nothing inside a protected location is ever removed or offered as a target:
 * system folders, application data under the home folder, game libraries,
 * version-control folders, the inside of bundles, and the user's list. */

/* Replaces the user's protected folders with a JSON array of absolute paths.
 * 0, or -1 with the last error set ("protected locations are not a JSON array
 * of paths", "protected location "X" is not an absolute path", "out of
 * memory"); the old list then stays. -1 without error for NULL arguments. */
KELVARO_API int32_t set_protected(kv_results *results, const char *json);
/* Replaces the home folder (absolute path). 0, or -1 with the last error
 * "home "X" is not an absolute path". */
KELVARO_API int32_t set_home(kv_results *results, const char *path);
/* {"system","home","stores","packages","user"}: the protection lists, owned by
 * the handle until its next call; NULL with "out of memory". */
KELVARO_API const char *protection_report(kv_results *results);


/* ---- Deletes ---------------------------------------------------------- */
/* One delete job runs per handle at a time; while it runs, only
 * `delete_progress` and `cancel_delete` may be called on the handle, from any
 * thread. Every delete answers the delete report {"deleted","freed_bytes",
 * "skipped_changed","failed_count","failed":[[path,message]...],"cancelled",
 * "needs_rescan"}, owned by the handle until its next call, or NULL with the
 * last error ("A delete is already running", "no Trash callback was
 * provided", "out of memory", ...). `to_trash` non-zero moves to the Trash
 * through `callback` (called on the deleting thread, may block; `context` is
 * handed through, or through the host's checked move when one is registered,
 * see set_trash_checked_callback); zero deletes permanently. In both modes
 * every file is hashed again, the copy that stays and each target alike, and
 * so is a folder with its keeper (a named keeper that must hold the same
 * files, whole, or with "contained":true every file of the folder). The copy
 * that stays is checked at its own group's turn, and its status is read
 * again right before its group's targets go: when it no longer holds the
 * scan's content nothing of the group moves and it counts as skipped_changed.
 * A target goes only while its name, reached without links, still names the
 * file that was read, unchanged. At most one delete of an account runs at a
 * time, across handles, processes and results files: each binds the name
 * "kelvaro-delete-<uid>" in the abstract socket namespace (whatever its
 * environment; freed when it ends or dies), and a delete that finds it held
 * returns NULL with "Another window or program is deleting from these
 * results. Try again when it has finished." when the same results file is
 * being deleted from, else "Another delete of this account is running, from
 * other results. Try again when it has finished."; one held by another
 * account, or that cannot be made, says why and removes nothing; so does every
 * delete in a process inside a user namespace that maps the account to other
 * ids than the machine's (a uid map other than "0 0 4294967295"). Removals are
 * journaled in "<name>.removed.journal" as they happen, so that a delete
 * killed midway still leaves them on record; a delete that cannot write that
 * journal removes nothing and returns NULL with "cannot write the removal
 * journal: <why>". A copy gone before or while the delete ran counts once,
 * in skipped_changed (no failure sample).
 * When the removed paths cannot be
 * saved to "<name>.removed.json" the report still counts every removal and
 * says "needs_rescan"; if something that is not a file holds that name, the
 * last error names it. */

typedef struct kv_delete_progress {
    uint8_t running;  /* 1 while a delete runs on the handle */
    uint64_t done;
    uint64_t total;
} kv_delete_progress;

/* Removes the files of a selection {"rule":{"filters","excluded","keep"},
 * "extra":[paths]}; every group keeps one copy that still matches the scan.
 * Invalid selection: NULL, "selection is not valid JSON". Blocks. */
KELVARO_API const char *delete_selection(kv_results *results, const char *selection,
                                         int32_t to_trash, trash_callback callback,
                                         void *context);
/* Any thread, no lock. Fills `progress` when both pointers are non-null. */
KELVARO_API void delete_progress(kv_results *results, kv_delete_progress *progress);
/* Any thread, no lock: the running (or next) delete stops before its next item. */
KELVARO_API void cancel_delete(kv_results *results);
/* {"count":N,"needs_rescan":B} for the paths removed since the scan. */
KELVARO_API const char *removed_status(kv_results *results);
/* Removes whole folders [{"path","keepers":[...],"bytes"}...], in both modes
 * only while a keeper is present and still identical. A folder or keeper
 * given as a text that fits several look-alike folders of the results names
 * none ("matches more than one file; choose it by its exact name"); one that
 * fits a single folder names it. Invalid list: NULL, "folder list is not
 * valid JSON". Blocks. */
KELVARO_API const char *delete_folders(kv_results *results, const char *folders,
                                       int32_t to_trash, trash_callback callback,
                                       void *context);

/* Registers the host's checked Trash move on the handle (NULL removes it).
 * While one is set, every delete export that moves to the Trash
 * (delete_selection, delete_folders, space_trash_items) hands its items to it,
 * with the identity it checked, instead of the trash_callback it is given
 * (which still selects the Trash mode and must be non-NULL). The caller's
 * thread; not while a delete runs on the handle. A NULL handle is ignored. */
KELVARO_API void set_trash_checked_callback(kv_results *results,
                                            trash_checked_callback callback,
                                            void *context);


/* ---- Export ----------------------------------------------------------- */

/* Writes the live duplicate groups to `path` (created 0600) as "json", "csv"
 * or "html". 0, or -1 with the last error: "unknown export format "X";
 * expected json, csv or html" and "export path is too long" (nothing
 * written), "cannot write <path>" (also for the open results file itself
 * and every file kept beside it: "<stem>.roots.json", "<stem>.removed.json",
 * their locks, "<results>.scan.lock", the scan's partial files; compared by
 * device and inode where the target exists and by name in the results'
 * folder where it does not, so no export creates one either; a dangling link
 * is not followed to create its target), "scan results file is corrupted",
 * "out of memory". -1 without error for NULL arguments. */
KELVARO_API int32_t export_results(kv_results *results, const char *format, const char *path);


/* ---- Disk-space queries ----------------------------------------------- */
/* These read the disk-space section of results written by a mode 2 scan. Each
 * answer is compact JSON owned by the handle, valid until the next call on the
 * handle or its closing. NULL handle or query: NULL, last error untouched.
 * Any other failure: NULL with the last error set, e.g. "these results are
 * not a disk-space scan", "that folder is not in these results (or was
 * removed)", "scan results file is corrupted", "out of memory", or the
 * query's own "... is not valid JSON" text. One caller at a time per handle;
 * items removed since the scan are left out of every answer. */

/* Times, roots, volume, live totals, removed and skipped counts, per-type
 * totals of the whole scan. */
KELVARO_API const char *space_overview(kv_results *results);

/* Children of a folder ("node" or "path"; the whole scan or its single root
 * when neither) grouped "by" folder (nested rows), type or size band.
 * Unreadable query: "disk-space query is not valid JSON". */
KELVARO_API const char *space_children(kv_results *results, const char *query);

/* The largest files (optionally of one "type") or folders under a folder.
 * Unreadable query: "largest-items query is not valid JSON". */
KELVARO_API const char *space_largest(kv_results *results, const char *query);

/* Entries the scan left out, with their reasons, paged by "offset"/"limit".
 * Unreadable query: "skipped-entries query is not valid JSON". */
KELVARO_API const char *space_skipped(kv_results *results, const char *query);

/* Moves the listed folders and files ({"items":[{"kind","id"}]}) to the Trash
 * through `callback` after checking each against the scan and the disk, and
 * returns the delete report. Blocks; shares the handle's delete job, so
 * `delete_progress` and `cancel_delete` work from other threads. Fails with
 * "A delete is already running", "item list is not valid JSON", "too many
 * items at once (N; at most 10000)", "no Trash callback was provided". */
KELVARO_API const char *space_trash_items(kv_results *results, const char *request,
                                          trash_callback callback, void *context);


/* ---- Disk-space suggestions and history ------------------------------- */
/* Same ownership, thread and error rules as the disk-space queries. */

/* Build output, caches, unfinished downloads and stale large files under a
 * folder or the whole scan. Unreadable query: "suggestion query is not valid
 * JSON". Looks at the disk only for folders holding a recorded CACHEDIR.TAG. */
KELVARO_API const char *space_suggestions(kv_results *results, const char *query);

/* Records the scan in the history file of its volume inside `history_folder`
 * (an absolute path the caller has created) and answers the recorded scans
 * with the folders that grew or shrank since the previous scan of the same
 * roots. A relative folder: 'history folder "F" is not an absolute path'.
 * Failures to write the history file are not reported. */
KELVARO_API const char *space_history(kv_results *results, const char *history_folder);


#ifdef __cplusplus
}
#endif

#endif /* KELVARO_ENGINE_H */
