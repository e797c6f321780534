#ifndef KOR_ClassicLocaleH
#define KOR_ClassicLocaleH

#include <ios>
#include <locale>
#include <sstream>
#include <string>

namespace KOR {

/*! The one owner of number text in the suite.

	The suite's files, messages and command lines always write numbers with a '.' as decimal
	point and without digit grouping: the classic "C" locale. A program may install another
	global locale (a graphical program under a user locale with a decimal comma), and every
	standard stream takes the global locale when it is made. So all number text of the suite
	is read and written through streams prepared here, or through string2val()/val2string()
	and format_double(), which use them.

	- inputStream() and outputStream() make string streams of one's own with the classic locale.
	- imbue() gives a stream of one's own the classic locale for good.
	- An object of this class gives a stream handed in by a caller the classic locale for the
	  lifetime of the object and then puts the caller's locale back.
*/
class ClassicLocale {
public:
	/*! Puts the classic locale into 'stream' until this object goes. */
	explicit ClassicLocale(std::ios & stream);
	/*! Puts the locale back that 'stream' had before. */
	~ClassicLocale();

	ClassicLocale(const ClassicLocale &) = delete;
	ClassicLocale & operator=(const ClassicLocale &) = delete;

	/*! An input string stream on 'text' that reads numbers in the classic locale. */
	static std::istringstream inputStream(const std::string & text);
	/*! An empty output string stream that writes numbers in the classic locale. */
	static std::ostringstream outputStream();
	/*! Gives 'stream' (and its buffer) the classic locale. */
	static void imbue(std::ios & stream);

private:
	std::ios &	m_stream;
	std::locale	m_previous;
};

} // namespace KOR

#endif // KOR_ClassicLocaleH
