# The settings of the build. Give one as `cmake --preset release -DCIZORA_API_HOST=api.my-game.cn`.
# They reach the game through one generated file (see game/app/BuildSettings.h), and no value is ever printed.

# The value is shown as `what` in the cache, and must match `pattern`; `form` says so in words.
function(setting name default what pattern form)
    set(${name} "${default}" CACHE STRING "${what}")
    if(NOT "${${name}}" MATCHES "^${pattern}$")
        message(FATAL_ERROR "${name} must be ${form}.")
    endif()
endfunction()

# A key that isn't given gets a random value, which then stays in the cache.
function(key_setting name prefix digits what)
    if("${${name}}" STREQUAL "")
        math(EXPR bytes "${digits} / 2")
        file(READ /dev/urandom random LIMIT ${bytes} HEX)
        set(${name} "${prefix}${random}" CACHE STRING "${what}" FORCE)
    endif()
    string(REPEAT "[0-9a-f]" ${digits} pattern)
    set(form "${digits} lower-case hexadecimal digits")
    if(prefix)
        set(form "\"${prefix}\" followed by ${form}")
    endif()
    setting(${name} "" "${what}" "${prefix}${pattern}" "${form}")
endfunction()

# A reserved name, which no server has. While the API host is this one, the desktop game plays against its stand-in.
set(CIZORA_EXAMPLE_API_HOST api.cizora.example)

block()
    set(host "[A-Za-z0-9][A-Za-z0-9.-]*(:[0-9]+)?")
    set(host_form "a host name with an optional port, without a scheme or a path")
    set(word "[A-Za-z][A-Za-z0-9_]*")

    setting(CIZORA_API_HOST ${CIZORA_EXAMPLE_API_HOST} "The host of the game server" "${host}" "${host_form}")
    setting(CIZORA_WEB_HOST www.cizora.example "The host of the user agreement and the privacy policy"
        "${host}" "${host_form}")
    setting(CIZORA_PACKAGE_ID example.cizora "The app's package id, which names its store page"
        "${word}(\\.${word})+" "two or more dotted words, such as com.example.game")
    setting(CIZORA_RIGHTS_HOLDER "Cizora 团队" "The rights holder shown in the settings"
        "[^\"\\\r\n]+" "one line without double quotes or backslashes")
    setting(CIZORA_SUPPORT_EMAIL help@cizora.example "The support address shown on the feedback page"
        "[A-Za-z0-9._+-]+@[A-Za-z0-9.-]+" "an e-mail address")

    key_setting(CIZORA_SIGN_KEY "" 32 "The key that signs requests, shared with the game server")
    key_setting(CIZORA_WX_APP_ID wx 16 "The app's AppID on WeChat's open platform")
    key_setting(CIZORA_WX_APP_SECRET "" 32 "The app's AppSecret on WeChat's open platform")
endblock()

set(CIZORA_SETTINGS_SOURCE ${PROJECT_BINARY_DIR}/generated/BuildSettings.cpp)
configure_file(${PROJECT_SOURCE_DIR}/game/app/BuildSettings.cpp.in ${CIZORA_SETTINGS_SOURCE} @ONLY)
