#ifndef MM_PassedOverLinesH
#define MM_PassedOverLinesH

#include <string>
#include <vector>

/*! \file MM_PassedOverLines.h
	The lines of a material text that its reader passes over: a line whose keyword the section
	does not know, and the head line of a function whose name it does not know (with that line
	its two lines of values are passed over). The reader names them in the program log, as a
	message of verbosity 2 or 3; a caller that shows a user what became of a text it hands to
	the reader, as the import of the materials embedded in an older project does, opens a
	PassedOverLines on its thread while the text is read and names them itself.
*/

namespace MM {

/*! While it lives, the lines that the material readers of the thread that created it pass
	over are noted here (and not in a collector opened before it on that thread, which takes
	the notes again once this one is gone). Not copyable; one thread's.
*/
class PassedOverLines {
public:
	PassedOverLines();
	~PassedOverLines();
	PassedOverLines(const PassedOverLines &) = delete;
	PassedOverLines & operator=(const PassedOverLines &) = delete;

	/*! The lines passed over since this collector was opened, each as the reader got it, in the
		order the reader met them (section by section, in the order it reads the sections).
	*/
	const std::vector<std::string> & lines() const { return m_lines; }

	/*! Notes 'line' in the innermost collector of the calling thread; nothing without one. The
		readers call it for each line they pass over.
	*/
	static void note(const std::string & line);

private:
	/*! The collector of the thread before this one; null for none. */
	PassedOverLines *			m_outer;
	std::vector<std::string>	m_lines;
};

} // namespace MM

#endif // MM_PassedOverLinesH
