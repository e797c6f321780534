#ifndef KOR_TextEncodingH
#define KOR_TextEncodingH

#include <string>
#include <string_view>

#include "KOR_StringUtils.h"

/*! \file KOR_TextEncoding.h
	Text of files that are not UTF-8: the 8-bit encodings such text is taken in, and the
	decoder through which the text readers take the lines they keep.

	The suite holds its texts in UTF-8. Weather files written by other programs and older
	files of the suite's own carry text in an 8-bit encoding instead; their readers take each
	line that is not valid UTF-8 as 8-bit text and hold it in UTF-8 from then on, so that it is
	written back in UTF-8. A line that holds a zero byte is no text in any such encoding (a file
	in UTF-16 or UTF-32 has one beside every character): it is refused.
*/

namespace KOR {

/*! The 8-bit encodings in which text that is not UTF-8 is taken. Both have the characters
	of ISO 8859-1 at A0 to FF but for those named here.
*/
enum EightBitEncoding {
	/*! Windows-1252, as weather services and spreadsheet programs write: printable characters
		at 80 to 9F (80 euro sign, 91 to 94 typographic quotes, 96 and 97 dashes, ...). The
		five bytes it leaves undefined (81, 8D, 8F, 90, 9D) stand for the control characters
		U+0081 ... of their value, as web browsers read them.
	*/
	EBE_WINDOWS_1252,
	/*! ISO 8859-15 (Latin-9), the encoding of older files of the suite: A4 euro sign, A6 and
		A8 S and s with caron, B4 and B8 Z and z with caron, BC and BD OE and oe, BE Y with
		diaeresis; 80 to 9F are the control characters U+0080 to U+009F.
	*/
	EBE_ISO_8859_15,
	/*! ISO 8859-15 from A0 on, Windows-1252 at 80 to 9F: the text of material and CCD files,
		which older tools of the suite wrote in ISO 8859-15 and editors on Windows write in
		Windows-1252. ISO 8859-15 has only control characters at 80 to 9F, which no such text
		holds; there a byte is the punctuation an editor on Windows wrote (84 and 93 the
		German quotes, 80 the euro sign). The five bytes Windows-1252 leaves undefined stay
		the control characters of their value, as there: the byte is kept, not replaced.
	*/
	EBE_ISO_8859_15_WINDOWS_1252
};

/*! "Windows-1252", "ISO 8859-15" or "ISO 8859-15, bytes 80 to 9F as Windows-1252". */
const char * eight_bit_encoding_name(EightBitEncoding encoding);

/*! The Unicode code point of the byte in the encoding. */
unsigned int eight_bit_code_point(unsigned char byte, EightBitEncoding encoding);

/*! Replaces 8-bit text by its UTF-8 form, in place: every byte from 80 on becomes the two
	or three bytes of its character, the string grows by as many bytes as it gains and needs
	no second buffer (a text of 200 MB takes no more room than its UTF-8 form).
*/
void eight_bit_to_utf8(std::string & text, EightBitEncoding encoding);

/*! The UTF-8 form of 8-bit text (eight_bit_to_utf8()). */
std::string eight_bit_to_utf8_copy(std::string_view text, EightBitEncoding encoding);


/*! "UTF-32" or "UTF-16" when the first bytes of 'text' (a line, or a file's text from its
	start) are those of text in that encoding, named by its byte-order mark or by the zero bytes
	beside its characters; null otherwise.
*/
const char * zero_byte_encoding(std::string_view text);

/*! What is wrong with text of the file 'fileName' that holds a zero byte, 'text' being the line
	that holds it (or the whole text from the file's start): text in UTF-16 or UTF-32 is named as
	KOR::invalid_utf8_message() names it; other text gives "Zero byte in file '<path>', line 6,
	column 3: no text holds one, the file is damaged or is no text file." (the column of the
	first zero byte, counted in bytes from 1), without a line "Zero byte in file '<path>': no
	text holds one, ...". Without a file name: "Zero byte in line 6, column 3: no text holds
	one." or "Zero byte in the text: no text holds one.". KOR::invalid_utf8_message() gives it
	for text whose first invalid byte is a zero byte.
*/
std::string zero_byte_message(std::string_view text, const std::string & fileName, unsigned long long line = 0);

/*! True when 'line', read up to a line feed, holds a carriage return that more than carriage
	returns follow: the lines of its file end in a lone CR (as programs of the classic Mac OS
	wrote them), and what was read as one line holds many.
*/
bool has_lone_carriage_return(std::string_view line);

/*! The refusal of a file whose lines end in a lone carriage return (has_lone_carriage_return()
	of its line 'line'): "The lines of file '<path>' end in a lone carriage return (CR, seen in
	line 1): the file must be saved with the line ends LF or CR LF."
*/
std::string lone_carriage_return_message(const std::string & fileName, unsigned long long line);


/*! The text lines of one file as its reader takes them: a line that is valid UTF-8 stays as
	it is, one that is not is taken as text of the file's 8-bit encoding and turned into UTF-8.
	The decision is made per line, on the bytes the reader has read anyway, so the file is read
	once; in a file that mixes both, each line comes out as it was meant, as long as no line
	mixes them (a line holding both is taken as 8-bit text as a whole). The reader says once,
	after the file was read, that it took such lines (warning()).

	A line holding a zero byte is refused (refusal()): text in UTF-16 or UTF-32, named as such
	by its zero bytes or its byte-order mark, or bytes of no text at all.
*/
class TextLineDecoder {
public:
	/*! A decoder for the text of 'fileName' (for messages; none: empty) in 'encoding'. */
	explicit TextLineDecoder(const std::string & fileName = std::string(),
							 EightBitEncoding encoding = EBE_WINDOWS_1252);

	/*! Starts on the text of another file (or the same one again): forgets the lines taken
		and refused.
	*/
	void start(const std::string & fileName);

	/*! Takes line 'lineNumber' (counted from 1) as the reader keeps or looks at it, without
		its line end: when it is not valid UTF-8 it is turned into UTF-8 in place, and the
		first such line is noted. False when the line holds a zero byte: the line is left as
		it is and refusal() says what is wrong.
	*/
	bool take(std::string & line, unsigned long long lineNumber) {
		return first_invalid_utf8(line) == std::string_view::npos || takeEightBit(line, lineNumber);
	}

	/*! take(), throwing KOR::Exception with refusal() and 'functionId' for a line it refuses. */
	void takeOrThrow(std::string & line, unsigned long long lineNumber, const char * functionId) {
		if (!take(line, lineNumber))
			throwRefusal(functionId);
	}

	/*! take() for every line of a text that holds many (lines ended by line feeds, the first
		one being line 'firstLine'); the text is rebuilt only when a line needs decoding. False
		at the first line refused, with the text unchanged.
	*/
	bool takeLines(std::string & text, unsigned long long firstLine = 1);

	/*! What is wrong with the line refused last (KOR::zero_byte_message()): the encoding of a
		file in UTF-16 or UTF-32, else "Zero byte in file '<path>', line 6, column 3: no text
		holds one, the file is damaged or is no text file."; empty while none was refused.
	*/
	const std::string & refusal() const { return m_refusal; }

	/*! The number of the first line taken as 8-bit text; 0 while there is none. */
	unsigned long long firstEightBitLine() const { return m_firstEightBitLine; }

	/*! Empty while no line was taken as 8-bit text; otherwise "<source>, line 6 is not UTF-8
		text: such lines are read as Windows-1252.", 'source' naming the file as the reader's
		other messages do ("Climate data file '<path>'"). It names the encoding the lines were
		taken in: for EBE_ISO_8859_15_WINDOWS_1252 "ISO 8859-15" while none of them held a byte
		from 80 to 9F.
	*/
	std::string warning(const std::string & source) const;

	/*! Writes warning() as a warning message (verbosity level 1) when it is not empty, and, while
		setWarnOnce() is on, when it was not said before since the last forgetWarnings(). Within
		an UnheardScope it says nothing and uses up nothing: the next read that reaches the user
		warns.
	*/
	void warn(const std::string & source, const char * functionId) const;

	/*! With 'once', warn() says each warning once until forgetWarnings(): for a program that
		reads the same files again and again (several views and a check each read them, again
		after each edit), whose user is told of each file once. Off by default: every read that
		takes 8-bit lines warns. For all decoders of the process; thread-safe.
	*/
	static void setWarnOnce(bool once);
	/*! Forgets the warnings said: the next read of each file warns again (as when the program
		loads a project). Thread-safe.
	*/
	static void forgetWarnings();

	/*! While it lives, warn() on the creating thread says nothing and uses up nothing: for a
		read whose messages nobody reads (one that only looks for a name, a trial whose result
		is what it refuses), which leaves the warning to the next read that reaches the user.
		Scopes nest; each ends on its own thread.
	*/
	class UnheardScope {
	public:
		UnheardScope();
		~UnheardScope();
		UnheardScope(const UnheardScope &) = delete;
		UnheardScope & operator=(const UnheardScope &) = delete;
	};

private:
	/*! take() of a line that is not valid UTF-8. */
	bool takeEightBit(std::string & line, unsigned long long lineNumber);
	/*! Throws KOR::Exception with refusal(). */
	[[noreturn]] void throwRefusal(const char * functionId) const;

	std::string			m_fileName;
	EightBitEncoding	m_encoding;
	unsigned long long	m_firstEightBitLine = 0;
	/*! A line taken as 8-bit text held a byte from 80 to 9F. */
	bool				m_took80To9F = false;
	std::string			m_refusal;
};

} // namespace KOR

#endif // KOR_TextEncodingH
