// The detail fields the external-repair query and report screens share.

#include "campos_detalhe_ctrlepf.h"

#include "fiscal/documentos_fiscais.h"
#include "services/datas.h"

#include "platform/mensagem.h"
#include "platform/texto.h"

#include <limits>

using namespace plataforma;
using namespace plataforma::ui;

namespace external_repair {

long long NUMERO_DOCUMENTO_CTRLEPF(const QString& texto)
{
    const auto n = texto::lerInteiro(texto);
    if (!n || *n < std::numeric_limits<int>::min() || *n > std::numeric_limits<int>::max()) return -1;
    return *n;
}

bool TECLA_NUMERO_CTRLEPF(int& KeyAscii)
{
    if (KeyAscii == 13) return true;
    if (KeyAscii != 8 && (KeyAscii < '0' || KeyAscii > '9')) KeyAscii = 0;
    return false;
}

void CONFERIR_NUMERO_CTRLEPF(Form& tela, const char* codigo, const char* procedimento, CaixaTexto& campo,
                             const std::function<bool(long long)>& existe, bool devolverFoco,
                             const std::function<void()>& atualizar)
{
    trap(&tela, QString::fromUtf8(codigo), QString::fromUtf8(procedimento), [&] {
        if (campo.text().isEmpty()) return;
        if (existe(NUMERO_DOCUMENTO_CTRLEPF(campo.text()))) {
            atualizar();
            return;
        }
        if (devolverFoco) tela.SetFocus(&campo);
        else campo.clear();
    });
}

void CONFERIR_DATA_CTRLEPF(Form& tela, const char* codigo, const char* procedimento, MascaraEdicao& caixa,
                           const std::function<void()>& atualizar)
{
    trap(&tela, QString::fromUtf8(codigo), QString::fromUtf8(procedimento), [&] {
        if (caixa.text() != caixa.textoVazio() && !services::VALIDAR_DATA(caixa.text())) {
            mensagem(QStringLiteral("POR FAVOR INFORME A DATA CORRETA"));
            caixa.setTextValue(caixa.textoVazio());
        }
        atualizar();
    });
}

bool CONFERIR_DOCUMENTO_PROPRIO_CTRLEPF(CaixaTexto& campo)
{
    if (campo.text().isEmpty()) return false;
    if (fiscal::LOCALIZAR_DOCUMENTO_FISCAL_NFSE(QStringLiteral("EMISSÃO PROPRIA"), 55, QStringLiteral("SAIDA"),
                                                NUMERO_DOCUMENTO_CTRLEPF(campo.text())))
        return true;
    mensagem(QStringLiteral("DOCUMENTO FISCAL NÃO LOCALIZADO NO LIVRO FISCAL"));
    campo.clear();
    return false;
}

}  // namespace external_repair
