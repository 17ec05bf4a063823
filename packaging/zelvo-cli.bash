# bash completion for zelvo-cli
_zelvo_cli() {
  local cur prev words cword
  _init_completion || return

  case $prev in
    --profile | --receive-dir)
      _filedir -d
      return
      ;;
    --send)
      _filedir
      return
      ;;
    --accept)
      COMPREPLY=($(compgen -W 'ask trusted all' -- "$cur"))
      return
      ;;
    --name | --to | --from | --seconds | --limit)
      return
      ;;
  esac

  # The command is the first word that is neither an option nor an option's value.
  local i command='' sub='' at=0
  for ((i = 1; i < cword; i++)); do
    case ${words[i]} in
      --profile | --receive-dir | --name | --accept | --send | --to | --from | --seconds | --limit)
        ((i++))
        ;;
      -*) ;;
      *)
        if [[ -z $command ]]; then
          command=${words[i]}
        else
          [[ -z $sub ]] && sub=${words[i]}
          ((at++))
        fi
        ;;
    esac
  done

  local global='--profile --receive-dir --name --json --help'
  if [[ -z $command ]]; then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "$global" -- "$cur"))
    else
      COMPREPLY=($(compgen -W 'serve send discover trust history config hotspot qr feed-sign' \
        -- "$cur"))
    fi
    return
  fi

  case $command in
    serve) COMPREPLY=($(compgen -W "--accept --send $global" -- "$cur")) ;;
    send)
      if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "--to --from $global" -- "$cur"))
      else
        _filedir
      fi
      ;;
    discover) COMPREPLY=($(compgen -W "--seconds $global" -- "$cur")) ;;
    history) COMPREPLY=($(compgen -W "--limit $global" -- "$cur")) ;;
    trust) ((at == 0)) && COMPREPLY=($(compgen -W 'list add remove' -- "$cur")) ;;
    hotspot) ((at == 0)) && COMPREPLY=($(compgen -W 'start stop status' -- "$cur")) ;;
    config)
      if ((at == 0)); then
        COMPREPLY=($(compgen -W 'list get set' -- "$cur"))
      elif ((at == 1)) && [[ $sub == get || $sub == set ]]; then
        COMPREPLY=($(compgen -W 'profile/userName profile/avatar profile/language
          profile/receivedPath web/address statistics/enabled statistics/url
          statistics/publicKey upgrade/url upgrade/publicKey' -- "$cur"))
      fi
      ;;
    feed-sign) _filedir ;;
    *) COMPREPLY=($(compgen -W "$global" -- "$cur")) ;;
  esac
} &&
  complete -F _zelvo_cli zelvo-cli
