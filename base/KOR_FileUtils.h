#ifndef KOR_FileUtilsH
#define KOR_FileUtilsH

#include <cstdint>
#include <fstream>
#include <functional>
#include <ios>
#include <ostream>
#include <string>
#include <vector>

#include "KOR_Path.h"

/*! \file KOR_FileUtils.h
	File utilities of the base library: file streams opened on a KOR::Path, all-or-nothing
	file writes, whole-file and first-line reads, the user's home directory, and the numbers
	that the suite puts into file names. The path text is passed to the operating system unchanged;
	placeholders are not resolved here.
*/

namespace KOR {

/*! Opens the stream's file buffer on the path with 'mode' plus output. On success the stream
	state is cleared, on failure the fail bit is set. Returns true when the stream is good.
	The stream gets the classic "C" locale for its numbers (see ClassicLocale).
*/
bool open_ofstream(std::ofstream & stream, const Path & path, std::ios_base::openmode mode = std::ios_base::out);

/*! Opens the stream's file buffer on the path with 'mode' plus input. On success the stream
	state is cleared, on failure the fail bit is set. Returns true when the stream is good.
	The stream gets the classic "C" locale for its numbers (see ClassicLocale).
*/
bool open_ifstream(std::ifstream & stream, const Path & path, std::ios_base::openmode mode = std::ios_base::in);

/*! The three bytes of the UTF-8 byte-order mark, which some editors put at the start of a
	text file.
*/
inline constexpr const char * UTF8_BOM = "\xEF\xBB\xBF";

/*! True when 'text' begins with the UTF-8 byte-order mark. */
bool starts_with_utf8_bom(const std::string & text);

/*! Skips the UTF-8 byte-order mark when the stream's next bytes are one; otherwise nothing is
	read. Text readers call it right after opening, so that the mark is no part of their first
	line. Returns true when a mark was skipped. The stream state is kept (a stream at its end
	stays readable as before).
*/
bool skip_utf8_bom(std::istream & in);

/*! A new output file stream opened as open_ofstream() does; owned by the caller.
	Never null: a stream that could not be opened is returned with its fail bit set.
*/
std::ofstream * create_ofstream(const Path & path, std::ios_base::openmode mode = std::ios_base::out);

/*! A new input file stream opened as open_ifstream() does; owned by the caller.
	Never null: a stream that could not be opened is returned with its fail bit set.
*/
std::ifstream * create_ifstream(const Path & path, std::ios_base::openmode mode = std::ios_base::in);

/*! Writes a file all or nothing: 'writeContent' writes the content to a stream on a new
	temporary file in the target's folder (a short name ".~hyg<pid>-<n>.tmp", created
	exclusively, so that any name that fits the folder can be written), which replaces the
	target by a rename. The data is synced before the rename and the folder after it. So the
	target is either the old file or the complete new one, never a part.
	- A symbolic link stays a link: the file it points to is replaced (a link pointing
	  nowhere is itself replaced by the file).
	- An existing regular file passes its permission bits on to the temporary file before any
	  data is written; a new file gets 0666 less the umask.
	- An existing target that is not a regular file (a directory, a pipe) is not replaced.
	Returns true on success. On failure (the temporary file cannot be created, 'writeContent'
	returns false or leaves the stream failed, a write, sync or the rename fails) the target
	is untouched (unless only the final sync of the folder failed), the temporary file removed
	and false returned. 'errmsg', when given, receives the reason of a failure (empty on
	success). An exception thrown by 'writeContent' removes the temporary file and passes on.
	The stream writes numbers in the classic "C" locale (see ClassicLocale).
*/
bool write_file_atomically(const Path & target, const std::function<bool(std::ostream &)> & writeContent,
						   std::string * errmsg = nullptr);

/*! write_file_atomically() with the bytes of 'content' as the file's content. */
bool write_file_atomically(const Path & target, const std::string & content, std::string * errmsg = nullptr);

/*! write_file_atomically() for a file name that is passed to the operating system exactly as
	given, without the normalisation of a KOR::Path (names that come from outside the suite).
	An empty name fails.
*/
bool write_named_file_atomically(const std::string & fileName,
								 const std::function<bool(std::ostream &)> & writeContent,
								 std::string * errmsg = nullptr);

/*! write_named_file_atomically() with the bytes of 'content' as the file's content. */
bool write_named_file_atomically(const std::string & fileName, const std::string & content,
								 std::string * errmsg = nullptr);

/*! Writes the 'size' bytes at 'data' to the file 'path', created (0666 less the umask) or
	emptied first, and syncs them to disk before it returns: a rename that then gives the file
	another name never names data that is not on disk. Returns 0 on success, else the error
	code (errno) of the step that failed; 'opened', when given, tells whether the file could be
	opened (false: the error is that of opening it). Never throws.
*/
int write_file_synced(const Path & path, const void * data, std::size_t size, bool * opened = nullptr);

/*! Syncs the folder that holds 'file' (the working directory for a name without folder), so
	that a name made or replaced in it by a rename is on disk. Returns 0 or the error code of a
	failed sync; a folder that cannot be opened and file systems that cannot sync folders count
	as success. Never throws.
*/
int sync_folder_of(const Path & file);

/*! Removes from 'folder' (not from its sub-folders) the temporary files that
	write_file_atomically() leaves behind when its process ends before the rename: the regular
	files named ".~hyg<digits>-<digits>.tmp". Only for a folder no other process writes into
	(one whose lock is held). Returns how many were removed. Never throws.
*/
unsigned int remove_stale_temporary_files(const Path & folder);

/*! Copies the file 'source' to 'target' all or nothing (write_file_atomically()): 'target'
	is either what it was or a complete copy. False (with the reason in 'errmsg', when given)
	when 'source' cannot be read or the copy cannot be written.
*/
bool copy_file_atomically(const Path & source, const Path & target, std::string * errmsg = nullptr);

/*! The first line of the file, without its line feed (a carriage return before it stays).
	Throws KOR::Exception "Error reading file '<path>'" ("[KOR::readFirstLine]") when no line
	can be read (file cannot be opened, or is empty).
*/
std::string read_one_line(const Path & path);

/*! The whole content of the file, read in binary mode; empty when it cannot be opened. */
std::string file2String(const Path & path);

/*! At most the first 'n' bytes of the file (one unbuffered binary read). 'errmsg' is cleared;
	when the file cannot be opened the result is empty and 'errmsg' is "Cannot open file".
*/
std::vector<unsigned char> read_some_bytes(const Path & path, unsigned int n, std::string & errmsg);

/*! The home directory recorded in the user database for the real user id (HOME is not
	consulted); the empty path when there is no entry.
*/
Path userDirectory();

/*! The unsigned number after the last '_' of the file name without its extension
	('materials/Brick_101.m6' gives 101): the digits that follow it, after blanks, with the rest
	of the name behind them ignored ('Brick_101b.m6' gives 101); 0 when there is no '_' or no
	such digits (a negative number included) or they do not fit an unsigned int. Folder names do not count: 'dir_5/Brick.m6'
	gives 0. Throws (Path::filename) for the empty path.
*/
unsigned int extract_ID_from_filename(const Path & path);

/*! The path with 'ID' put after the last '_' of the file name (or, without '_', appended with a
	'_') in front of the extension: 'mat/Brick_101.m6' with 205 gives 'mat/Brick_205.m6';
	'my_materials/Brick.m6' with 7 gives 'my_materials/Brick_7.m6'. The folder never changes.
	A file name without any '.' (and the empty path) gives the empty path.
*/
Path replace_ID_in_filename(const Path & path, unsigned int ID);

/*! For a reference such as 'climate/Berlin.csv?3': when the extension holds a '?' followed by an
	unsigned number that fits an int (read whole: 'Berlin.csv?3x' holds none), stores the number, sets 'basePath' to the path without the '?' part
	('climate/Berlin.csv') and returns true. Otherwise 'basePath' becomes a copy of 'path', 'number'
	is left unchanged and the result is false. Throws (Path::filename) for the empty path.
*/
bool extract_number_suffix(const Path & path, Path & basePath, int & number);

/*! Largest project and material file the readers take: 1 GiB. */
inline constexpr std::uint64_t MAX_PROJECT_FILE_BYTES = std::uint64_t(1) << 30;
/*! Largest climate data file the readers take: 2 GiB. */
inline constexpr std::uint64_t MAX_CLIMATE_FILE_BYTES = std::uint64_t(2) << 30;

/*! Checks, before a reader opens it, that 'path' names a regular file (following links) of at
	most 'maxBytes' bytes: a folder, a device or a pipe would be read without end or block the
	reader. 'what' names the file in the messages ("Project file"). Throws KOR::Exception
	('functionId'): "%1 '%2' does not exist.", "%1 '%2' is a folder, not a file.", "%1 '%2' is not
	a regular file (a folder, a device or a pipe).", "%1 '%2' holds %3 bytes, more than the %4 bytes
	such a file may have."
*/
void check_input_file(const Path & path, std::uint64_t maxBytes, const char * what, const char * functionId);

/*! The folders in which a program may make its temporary folders, in the order to try them:
	TMPDIR (when it is set and not empty, whether or not it names a usable folder), then "/tmp",
	"/var/tmp" and "/dev/shm", each once. A caller passes over one that is missing, no folder
	or not writable, so that a bad TMPDIR does not stop it.
*/
std::vector<std::string> temporary_folder_candidates();

/*! What a look-up found for a name: no entry of that name (not even a link to nothing), an
	entry, or nothing it can tell (the name cannot be formed in the file system, or its folder
	cannot be searched).
*/
enum NameLookUp { NL_FREE, NL_TAKEN, NL_UNKNOWN };

/*! A look-up of a name: NL_UNKNOWN with 'reason' saying why. */
typedef std::function<NameLookUp(const std::string & name, std::string & reason)> NameLookUpFunction;

/*! The look-up of a path in the file system, links not followed: NL_UNKNOWN when the system
	cannot tell, 'reason' then "Cannot find out whether '<path>' exists: <the system's reason>"
	(such as "File name too long", "Not a directory" or "Permission denied").
*/
NameLookUp look_up_path(const std::string & path, std::string & reason);

/*! The most names first_free_numbered_name() tries. */
inline constexpr unsigned int MAX_NUMBERED_NAME_TRIES = 1000;

/*! The rule of every "next free numbered name": the first of the names 'nameOf'(n), n = first,
	first + 1, ..., that 'lookUp' finds free, trying at most 'maxTries' of them. Empty when there
	is none, 'reason' then saying why: the look-up's reason when it could not tell (a name that
	cannot be formed or a folder that cannot be searched: no later number does better), else
	"No free name from '<first name>' to '<last name tried>' (<n> names tried)."
*/
std::string first_free_numbered_name(const std::function<std::string(unsigned int n)> & nameOf, unsigned int first,
									 const NameLookUpFunction & lookUp, std::string & reason,
									 unsigned int maxTries = MAX_NUMBERED_NAME_TRIES);

} // namespace KOR

#endif // KOR_FileUtilsH
