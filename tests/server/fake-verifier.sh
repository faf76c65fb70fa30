#!/bin/sh
# A stand-in for the game's headless driver in replay mode, for the score server's tests. It is run as
#   fake-verifier.sh --replay FILE --render none --whole-game [--config FILE] [--game-dir DIR]
# and does what the replay file's first line tells it: "<mode> <score> <stage>", mode one of
#   same        prints the replay line with that score and stage, verdict same; exit 0
#   different   the same line with verdict different; exit 1
#   damaged     exit 3 (a damaged file)
#   other-rules exit 4 (made by other rules)
#   hang        never ends by itself (and leaves a child that never ends either)
#   spin        burns CPU time until the limit stops it
#   stdin       reports "same" only when standard input is empty (closed), else "different"
[ "$#" -ge 5 ] && [ "$1" = "--replay" ] && [ "$3" = "--render" ] && [ "$4" = "none" ] &&
    [ "$5" = "--whole-game" ] || exit 2
read -r mode score stage < "$2" || exit 3
echo "replaying $2"
case "$mode" in
    same)
        echo "replay: score=$score stage=$stage steps=600 verdict=same"
        exit 0 ;;
    different)
        echo "replay: score=$score stage=$stage steps=600 verdict=different"
        exit 1 ;;
    damaged)
        exit 3 ;;
    other-rules)
        exit 4 ;;
    hang)
        sleep 1000 &
        wait
        exit 0 ;;
    spin)
        while :; do :; done ;;
    stdin)
        if read -r anything; then verdict=different; else verdict=same; fi
        echo "replay: score=$score stage=$stage steps=600 verdict=$verdict"
        exit 0 ;;
esac
exit 3
