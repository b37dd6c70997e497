#include "app/session.h"

namespace penmark::app {

Session::Session(platform::Prompter& prompter)
    : asker(prompter)
{
}

} // namespace penmark::app
