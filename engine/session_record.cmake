# The game session record and the profile interface it saves through.
target_sources(vexley_engine PRIVATE poker_session.cpp profile.cpp)
