#ifndef HSF_MessageForwarderH
#define HSF_MessageForwarderH

#include <string>

#include <KOR_MessageHandler.h>

#include "HSF_Fmi2.h"

namespace HSF {

/*! The message handler of an FMU instance: writes the solver's messages to the screen log of
	the run as HygrionSolver does (once the log file is open), and hands them to the importing
	tool's logger: errors with status fmi2Error in the category "logStatusError", warnings with
	fmi2Warning in "logStatusWarning", progress messages up to level 1 with fmi2OK in "logAll".
	Nothing goes to the console, which is the importing program's; without a logger the errors
	go to standard error.

	The logger receives every text as the argument of the format "%s", so that a percent sign in
	a message reaches it unchanged; numbers that are none are written "nan", "inf" and "-inf"
	there (plainNonFiniteNumbers()), the screen log keeps the texts as HygrionSolver writes them.
*/
class MessageForwarder : public KOR::MessageHandler {
public:
	/*! The log categories of the model description. */
	enum Category {
		LogStatusWarning,
		LogStatusError,
		LogAll,
		LogFmi2Call,
		NUM_CATEGORIES
	};

	/*! A forwarder to 'logger' (may be null: errors go to standard error) for the instance 'instanceName'.
		Warnings and errors are forwarded from the start; "logAll" and "logFmi2Call" with
		'loggingOn'.
	*/
	MessageForwarder(fmi2CallbackLogger logger, fmi2ComponentEnvironment environment, const std::string & instanceName,
					 bool loggingOn);

	/*! The category of that name; NUM_CATEGORIES for an unknown name. */
	static Category category(const std::string & name);
	/*! The name of a category. */
	static const char * categoryName(Category c);

	/*! Switches one category on or off. */
	void enable(Category c, bool on) { m_enabled[c] = on; }
	/*! Whether a category is on. */
	bool enabled(Category c) const { return m_enabled[c]; }

	/*! Hands 'text' to the logger with 'status' in category 'c' when that category is on;
		without a logger an error (fmi2Error, fmi2Fatal) goes to standard error.
	*/
	void forward(fmi2Status status, Category c, const std::string & text) const;

	/*! The screen log and the logger (see the class description). */
	void msg(const std::string & text, KOR::msg_type_t type, const char * functionId, int level) override;

	/*! The text with the base library's text of a NaN ("1.#QNAN") and a negative NaN ("-nan")
		written "nan", as a host's tool reads them; "inf" and "-inf" stay.
	*/
	static std::string plainNonFiniteNumbers(const std::string & text);

private:
	fmi2CallbackLogger			m_logger;
	fmi2ComponentEnvironment	m_environment;
	std::string					m_instanceName;
	bool						m_enabled[NUM_CATEGORIES];
};

} // namespace HSF

#endif // HSF_MessageForwarderH
