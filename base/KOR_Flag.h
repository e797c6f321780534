#ifndef KOR_FlagH
#define KOR_FlagH

#include <iosfwd>
#include <string>

namespace KOR {

/*! A named switch. It counts as set when its name is not empty; it is enabled only
	when it is set and its state is on.
*/
class Flag {
public:
	/*! Unset: empty name, state off. */
	Flag() = default;

	/*! True when the state is on and the name is not empty. */
	bool isEnabled() const { return m_state && !m_name.empty(); }

	/*! Sets the state; on takes the name, off empties it. */
	void setOrClear(const std::string & name, bool state) {
		m_state = state;
		if (state)
			m_name = name;
		else
			m_name.clear();
	}

	/*! Takes the name and sets the state from the text, compared in lower case:
		"1", "yes", "true" switch on, "0", "no", "false" off. Any other text throws
		"Invalid value '%2' for flag '%1'!" ("[Flag::set]"); the name is then already taken
		and the state unchanged.
	*/
	void set(const std::string & name, const std::string & valueText);

	/*! Sets the state from a name token and a value token ("NAME yes"); the name token is
		only used in error messages, the flag's name is not changed. Throws
		"Error reading flag!" or "Invalid value for flag '%1' !" ("[Flag::read]").
	*/
	void read(std::istream & in);

	/*! Writes 'indent' blanks, the name padded to 'nameWidth', " = " and "yes" or "no";
		no line end.
	*/
	void write(std::ostream & out, unsigned int indent = 0, unsigned int nameWidth = 0) const;

	/*! True when the states or the names differ. */
	bool operator!=(const Flag & other) const { return m_state != other.m_state || m_name != other.m_name; }
	bool operator==(const Flag & other) const { return !operator!=(other); }

	/*! The keyword; empty when the flag is not set. */
	std::string		m_name;
	/*! The switch position. */
	bool			m_state = false;
};

} // namespace KOR

#endif // KOR_FlagH
