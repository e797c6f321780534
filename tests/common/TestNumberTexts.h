#ifndef TestNumberTextsH
#define TestNumberTextsH

/*! \file TestNumberTexts.h
	The texts every reader of numbers is tried with: what users write by mistake (a second
	number, text behind the number, a decimal comma, hexadecimal, a number beyond the range of a
	double, a fraction where a count is read) and a good number with blanks around it. Each
	reader's test plants them into its own kind of file or option and checks that each is
	refused with its text named, or taken as the value given here.
*/

namespace test {

struct NumberTextCase {
	/*! The text as it stands in the file or option. */
	const char *	m_text;
	/*! Whether a reader of a number (a double) takes it, and as what. */
	bool			m_number;
	double			m_value;
	/*! Whether a reader of a count (a whole number) takes it (as 'm_value'). */
	bool			m_count;
};

/*! The cases; the readers used to cut the first five at the first character that is no part of
	a number (36, 36, 3, 7, 0) and took 1e400 as infinity.
*/
const NumberTextCase NUMBER_TEXTS[] = {
	{ "36 5",		false,	0,		false },
	{ "36abc",		false,	0,		false },
	{ "3,65e2",		false,	0,		false },
	{ "7,5e-08",	false,	0,		false },
	{ "0x10",		false,	0,		false },
	{ "1e400",		false,	0,		false },
	{ "2.7",		true,	2.7,	false },
	{ " 36 ",		true,	36,		true },
};

} // namespace test

#endif // TestNumberTextsH
