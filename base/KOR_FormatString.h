#ifndef KOR_FormatStringH
#define KOR_FormatStringH

#include <ios>
#include <iosfwd>
#include <string>
#include <vector>

namespace KOR {

class Path;
class Unit;
class MultiLanguageString;

/*! A message text with numbered placeholders "%1", "%2", ... that are filled by
	the arguments given one after another with arg().

	\code
	throw KOR::Exception(KOR::FormatString("Unit '%1' not found.").arg(name), FUNC_ID);
	\endcode

	The pattern is split into tokens when it is set and every argument is turned
	into text when it is added, so str() is a plain concatenation. Placeholders
	without argument stay visible ("%3"), surplus arguments are ignored.
*/
class FormatString {
public:
	/*! One piece of the pattern: literal text, or a placeholder (empty text). */
	struct Token {
		Token() = default;
		Token(const std::string & text, unsigned int number) : m_text(text), m_number(number) {}
		/*! Literal text; empty for a placeholder. */
		std::string		m_text;
		/*! Placeholder number; 0 for a literal token. */
		unsigned int	m_number = 0;
	};

	FormatString() = default;
	FormatString(const std::string & pattern);
	FormatString(const char * pattern);
	/*! Tokenises the English text of a multi-language string. */
	FormatString(const MultiLanguageString & text);

	/*! Clears pattern and arguments, then tokenises the pattern. */
	FormatString & set(const std::string & pattern);
	/*! Removes all tokens and arguments. */
	void clear();
	/*! Appends the tokens of text behind the existing ones; arguments stay. */
	FormatString & operator+=(const std::string & text);

	FormatString & arg(const std::string & s, int width = 0, std::ios_base::fmtflags align = std::ios_base::right);
	FormatString & arg(const char * s, int width = 0, std::ios_base::fmtflags align = std::ios_base::right);
	FormatString & arg(int value, int width = 0);
	FormatString & arg(unsigned int value, int width = 0);
	FormatString & arg(long value, int width = 0);
	FormatString & arg(unsigned long value, int width = 0);
	FormatString & arg(unsigned long long value, int width = 0);
	/*! A number written by a standard string stream: format 'f' fixed, 'e'/'E' scientific,
		otherwise general notation; a negative precision means 6 digits; padding with
		fill goes in front. A NaN is written "nan" (padded as any number), in every format and
		with either sign bit.
	*/
	FormatString & arg(double value, int width = 0, char format = 'g', int precision = -1, const char & fill = ' ');
	FormatString & arg(const Unit & unit);
	FormatString & arg(const Path & path);
	FormatString & arg(const MultiLanguageString & text, int width = 0);

	/*! The composed text. */
	std::string str() const;

	std::string operator+(const std::string & text) const { return str() + text; }

	const std::vector<Token> & tokens() const { return m_tokens; }
	const std::vector<std::string> & arguments() const { return m_args; }

private:
	void tokenize(const std::string & text);

	std::vector<Token>			m_tokens;
	std::vector<std::string>	m_args;
};

std::string operator+(const std::string & text, const FormatString & f);
std::ostream & operator<<(std::ostream & out, const FormatString & f);

} // namespace KOR

#endif // KOR_FormatStringH
