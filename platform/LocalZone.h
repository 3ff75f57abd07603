#pragma once

// The local time zone, read once. With TZ unset the C library looks at the system's zone file
// again at every local-time conversion (a file status call each; opening a page with two date
// pickers makes dozens); naming that same file in TZ makes it read once, as it is when TZ names
// a zone. Called once at start-up, before the first window: the program then keeps the zone it
// started in.
namespace LocalZone {

// The file the C library reads for the local zone when TZ is unset.
constexpr const char *systemZoneFile()
{
    return "/etc/localtime";
}

// Sets TZ to ":" + systemZoneFile() when it is unset; a TZ the user set (even empty) stays.
// True when TZ was set here.
bool readOnce();

} // namespace LocalZone
