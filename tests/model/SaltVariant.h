#ifndef SaltVariantH
#define SaltVariantH

#include <sstream>
#include <string>

#include <KOR_FormatString.h>

namespace test {

/*! The salt-loaded variant (ID 100001) of the material file 'text' (ID 1) at 50 kg/m3 of
	halite: its storage holds half the base's liquid content at every suction (THETA_EFF 0.4355
	for the calcium silicate); its transport functions are the base's. Empty where the file lacks
	a storage table, THETA_POR, THETA_EFF or its comments.
*/
inline std::string cloggedVariant(std::string text) {
	// the liquid contents of a storage function: the second line of Theta_l(pC), the first of
	// pC(Theta_l)
	auto halve = [&text](const char * function, unsigned int line) {
		std::size_t at = text.find(function);
		if (at == std::string::npos)
			return false;
		for (unsigned int i = 0; i < line; ++i)
			at = text.find('\n', at) + 1;
		const std::size_t end = text.find('\n', at);
		std::istringstream in(text.substr(at, end - at));
		std::string halved = "     ";
		for (double v; in >> v; )
			halved += " " + KOR::FormatString("%1").arg(0.5 * v, 0, 'g', 15).str();
		text.replace(at, end - at, halved);
		return true;
	};
	if (!halve("Theta_l(pC)_de", 2) || !halve("pC(Theta_l)_de", 1))
		return std::string();
	for (const char * key : {"\n  THETA_POR ", "\n  THETA_EFF "}) {
		const std::size_t at = text.find(key);
		if (at == std::string::npos)
			return std::string();
		const std::size_t value = text.find("= ", at) + 2;
		text.replace(value, text.find(' ', value) - value,
					 KOR::FormatString("%1").arg(0.5 * std::stod(text.substr(value)), 0, 'g', 15).str());
	}
	const std::size_t comments = text.find("  COMMENTS");
	if (comments == std::string::npos)
		return std::string();
	text.replace(comments, text.find('\n', comments) - comments, "  COMMENTS                 = en:SALT_CONTENT=50 kg/m3");
	return text;
}

} // namespace test

#endif // SaltVariantH
