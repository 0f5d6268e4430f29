/*
 * Builds two appenders, completes one bare name with each, passes a finished name through
 * unchanged, and prints the three results.
 */
#include "appender.hpp"
#include "platform/platform.hpp"

int main() {
  using platform::String;

  const auto addZip = Расширение(String{".zip"});
  const auto addTarGz = Расширение(String{".tar.gz"});

  const String name{"имяФайла"};
  const String first = addTarGz(name);
  const String second = addZip(name);
  const String third = addZip(String{"mivron.zip"});

  platform::print("%s\n%s\n%s\n", {first, second, third});
}
