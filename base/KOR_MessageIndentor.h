#ifndef KOR_MessageIndentorH
#define KOR_MessageIndentorH

namespace KOR {

/*! Indents the messages written while it lives by one level (two blanks).
	Acts only on OpenMP thread 0.
*/
class MessageIndentor {
public:
	MessageIndentor();
	~MessageIndentor();
	MessageIndentor(const MessageIndentor &) = delete;
	MessageIndentor & operator=(const MessageIndentor &) = delete;
private:
	bool m_active;
};

} // namespace KOR

#endif // KOR_MessageIndentorH
