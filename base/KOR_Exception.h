#ifndef KOR_ExceptionH
#define KOR_ExceptionH

#include <exception>
#include <list>
#include <string>

namespace KOR {

class FormatString;

/*! The error type of all of the suite's own code.

	An exception holds a stack of messages, oldest (innermost cause) first,
	newest (outermost context) last. A routine that catches an exception and
	cannot recover throws a new one built from the caught one plus an entry of
	its own, so the stack reads from the cause to the context.
*/
class Exception : public std::exception {
public:
	/*! One entry of the message stack. */
	struct MsgInfo {
		MsgInfo() = default;
		MsgInfo(const std::string & what, const std::string & where) : m_what(what), m_where(where) {}

		/*! The composed message text. */
		std::string m_what;
		/*! The function id, such as "[string2val]"; may be empty. */
		std::string m_where;
	};

	/*! An exception with an empty stack. */
	Exception() = default;
	/*! One entry (what, where). */
	Exception(const std::string & what, const std::string & where);
	/*! One entry (what, where); spares callers the choice between text and format string. */
	Exception(const char * what, const std::string & where);
	/*! One entry (what.str(), where). */
	Exception(const FormatString & what, const std::string & where);
	/*! Two entries, both with function id 'where': first e.what(), then what.str(). */
	Exception(const std::exception & e, const FormatString & what, const std::string & where);
	/*! All entries of e, then (what.str(), where). */
	Exception(const Exception & e, const FormatString & what, const std::string & where);
	/*! All entries of e, then (what, where). */
	Exception(const Exception & e, const std::string & what, const std::string & where);
	Exception(const Exception & e, const char * what, const std::string & where);

	~Exception() noexcept override;

	/*! The message of the newest entry, an empty text when the stack is empty. */
	const char * what() const noexcept override;
	/*! The function id of the newest entry, an empty text when the stack is empty. */
	const char * location() const noexcept;
	/*! All messages, oldest first, joined by " \n". */
	std::string msgStack() const;
	/*! Writes every entry, oldest first, as an error message to the active message handler.
		Does nothing on OpenMP threads other than thread 0.
	*/
	void writeMsgStackToError() const noexcept;

	/*! The message stack, oldest entry first. */
	const std::list<MsgInfo> & messages() const { return m_msgStack; }

private:
	std::list<MsgInfo>	m_msgStack;
};

} // namespace KOR

#endif // KOR_ExceptionH
